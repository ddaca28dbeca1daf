#pragma once

#include "host/device_information.h"
#include "items/common/identity.h"
#include "module/resource_ids.h"
#include "module/texts.h"

namespace kvr {

class CDeviceInformation final : public IDeviceInformation {
public:
    int getProtocolId() override { return protocolId; }
    int getVendorId() override { return identity::manufacturerCode; }
    int getVendorIconId() override { return KVR_VENDOR_ICON; }
    int getVendorBitmapId() override { return KVR_VENDOR_BITMAP; }
    CStrPP getVendorName() override { return vendorName; }
    int getDeviceId() override { return identity::identNumber; }
    int getDeviceIconId() override { return KVR_DEVICE_ICON; }
    int getDeviceBitmapId() override { return KVR_DEVICE_BITMAP; }
    CStrPP getDeviceName() override { return deviceName; }
    CStrPP getDeviceClass() override { return deviceClass; }
    int getDeviceClassId() override { return deviceClassId; }
    CStrPP getHelpFileName() override { return helpFileName; }
    CStrPP getStandardMenuName(int number) override;
    CStrPP getPropertyKeys() override;
    CStrPP getPropertyValue(const CStrPP& key) override;
    CStrPP getRoleItemName(int role) override;
    CStrPP getModuleBasePath() override { return moduleBasePath; }
    CStrPP getModulePath() override { return modulePath; }
    CStrPP getVersionLabel() override { return versionLabel; }
    CStrPP getModuleVersion() override { return moduleVersion; }
    CStrPP getSecondaryVersion() override { return secondaryVersion; }
    CStrPP getTechnicalDescription() override { return technicalDescription; }
    CStrPP getBuildDate() override { return buildDate; }
};

}  // namespace kvr
