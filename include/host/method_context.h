#pragma once

#include "library/text.h"

class CVBCollection;

/// The host's side of one run of a method. Variables and commands go by their names.
class IMethodContext {
public:
    virtual ~IMethodContext() = default;

    virtual long getIntValue(const CStrPP& variable) = 0;
    virtual long getLongValue(const CStrPP& variable) = 0;
    virtual float getFloatValue(const CStrPP& variable) = 0;
    // A value that is put holds for the rest of the run. Only `saveValues` makes it last longer.
    virtual void putIntValue(const CStrPP& variable, long value) = 0;
    virtual void putFloatValue(const CStrPP& variable, float value) = 0;
    virtual void saveValues() = 0;

    // A command that fails aborts the run and makes the result negative.
    virtual void readCommand(const CStrPP& command) = 0;
    virtual void writeCommand(const CStrPP& command) = 0;

    /// Takes the collection over, also if this throws, and keeps it until it is given another.
    virtual void setLocalVariables(CVBCollection* variables) = 0;
    /// Has the user enter the value of a local variable. If the user cancels, that aborts the run.
    virtual void requestInput(const CStrPP& prompt, const CStrPP& localVariable) = 0;

    /// Whether a command or a request for input has been aborted.
    virtual bool isAborted() = 0;
    /// 0 at first, negative for a failure. An operation that succeeds leaves it as it is.
    virtual int getResult() = 0;
    virtual void putResult(int result) = 0;
};
