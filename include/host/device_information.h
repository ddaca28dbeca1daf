#pragma once

#include "library/text.h"

/// What the module says about itself. A look-up that finds nothing gives the empty text.
/// The host finds the operations by their place in the virtual table, so their order must not change.
class IDeviceInformation {
public:
    virtual ~IDeviceInformation() = default;

    virtual int getProtocolId() = 0;
    virtual int getVendorId() = 0;
    virtual int getVendorIconId() = 0;
    virtual int getVendorBitmapId() = 0;
    virtual CStrPP getVendorName() = 0;
    virtual int getDeviceId() = 0;
    virtual int getDeviceIconId() = 0;
    virtual int getDeviceBitmapId() = 0;
    virtual CStrPP getDeviceName() = 0;
    virtual CStrPP getDeviceClass() = 0;
    virtual int getDeviceClassId() = 0;
    virtual CStrPP getHelpFileName() = 0;
    virtual CStrPP getStandardMenuName(int number) = 0;
    virtual CStrPP getPropertyKeys() = 0;
    virtual CStrPP getPropertyValue(const CStrPP& key) = 0;
    virtual CStrPP getRoleItemName(int role) = 0;
    virtual CStrPP getModuleBasePath() = 0;
    virtual CStrPP getModulePath() = 0;
    virtual CStrPP getVersionLabel() = 0;
    virtual CStrPP getModuleVersion() = 0;
    virtual CStrPP getSecondaryVersion() = 0;
    virtual CStrPP getTechnicalDescription() = 0;
    virtual CStrPP getBuildDate() = 0;
};
