#pragma once

#include "library/text.h"

/// The numbers by which the host asks `getStandardMenuName` for the menus of its standard roles.
namespace standardMenu {
inline constexpr int download = 0;
inline constexpr int upload = 1;
inline constexpr int onlineRoot = 2;
inline constexpr int offlineRoot = 4;
inline constexpr int observe = 6;
inline constexpr int simulation = 8;
inline constexpr int diagnosis = 9;
inline constexpr int trend = 14;
inline constexpr int communication = 15;
inline constexpr int reset = 10003;
inline constexpr int writeLocking = 10004;
/// A number whose role is not known. The module answers it with the trend menu, as it answers `trend`.
inline constexpr int unknownRole10007 = 10007;
}  // namespace standardMenu

/// The roles by which the host asks `getRoleItemName` for an item.
namespace roleItem {
inline constexpr int communicationMenu = 0;
inline constexpr int busAddress = 1;
inline constexpr int tag = 2;
}  // namespace roleItem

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
