#pragma once

#include <string>
#include <vector>

#include "standin/host/memory_host.h"

namespace kvr::test {

/// What the module asks of its host, in kinds that can be joined with `|`.
namespace hostCall {
inline constexpr unsigned registryFetch = 1U << 0;
inline constexpr unsigned registration = 1U << 1;
/// Of a block, an object or a member.
inline constexpr unsigned lookUp = 1U << 2;
inline constexpr unsigned currentValue = 1U << 3;
inline constexpr unsigned contextCreation = 1U << 4;
/// A put, a command or a save.
inline constexpr unsigned methodStep = 1U << 5;
/// Every other operation of a method's context.
inline constexpr unsigned methodSupport = 1U << 6;
inline constexpr unsigned reporterFetch = 1U << 7;
inline constexpr unsigned errorReport = 1U << 8;
inline constexpr unsigned any = ~0U;
}  // namespace hostCall

/// Of a type that the module knows nothing of, not even a `std::exception`.
struct HostFailure {
    std::string reason = "the device has gone";
};

/// Stands between a calculator and the in-memory host, and spoils calls as told. It passes on no registration.
class FaultyHost final : public ICalculationHost, public IItemRegistry, public IErrorReporter {
public:
    enum Fault { throws, findsNothing };

    explicit FaultyHost(standin::MemoryHost& soundHost) : sound(soundHost) {}

    /// Spoils the n-th call of these kinds from now on, counted from 1, in place of any fault still to come.
    void failAt(int n, Fault fault, unsigned kinds = hostCall::any) { coming = {n, fault, kinds}; }
    /// Calls off the fault if it is still to come, and tells whether it was.
    bool callOffFault();

    /// The kinds of call that always find nothing.
    unsigned unanswered = 0;
    int registryFetches = 0;
    /// The names of the items and members that were looked up.
    std::vector<std::string> lookUps;
    /// Each set of a transaction that was handed over: "request" or "reply", the command and the transaction number.
    std::vector<std::string> transactionSets;

    IMethodContext* createMethodContext(CalculationContext* context) override;
    IItemRegistry* getItemRegistry() override;
    IErrorReporter* getErrorReporter() override;

    void registerObject(CDDObject*) override { answers(hostCall::registration); }
    void putRequestVariables(CDDTransactionRef* transaction, CDDDefinitionSet*) override {
        handedOver("request", *transaction);
    }
    void putReplyVariables(CDDTransactionRef* transaction, CDDDefinitionSet*) override {
        handedOver("reply", *transaction);
    }
    void putVariableSet(CDDDefinition*, CDDDefinitionSet*) override { answers(hostCall::registration); }
    CDDBlock* getBlock(CalculationContext* context, CDDDefinition* block) override;
    CDDObject* getObject(CalculationContext* context, CDDDefinition* item) override;
    CDDObject* getMember(CalculationContext* context, CDDObject* collection, CStrPP name) override;
    CDDCommonVariant* getCurrentValue(CalculationContext* context, CDDDefinition* variable) override;

    void reportError(const CStrPP& message) override;

private:
    class MethodContext;

    struct ComingFault {
        int callsToGo = 0;
        Fault fault = throws;
        unsigned kinds = 0;
    };

    /// Whether this call gets the sound host's answer, unless it is the one to throw.
    bool answers(unsigned kind);
    bool finds(const CStrPP& name);
    void handedOver(const char* set, const CDDTransactionRef& transaction);

    standin::MemoryHost& sound;
    ComingFault coming;
};

}  // namespace kvr::test
