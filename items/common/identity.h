#pragma once

// A macro, because the resource compiler needs it too.
#define KVR_MANUFACTURER_NAME "Orvandel"

// How the device names itself, on the bus and to the host.
namespace kvr::identity {

inline constexpr int manufacturerCode = 83;
inline constexpr int identNumber = 0x0D7A;

inline constexpr char manufacturerName[] = KVR_MANUFACTURER_NAME;
inline constexpr char deviceName[] = "Selvaro K / SLX 7xx / PA / V2.00";
inline constexpr char productName[] = "Selvaro K";
inline constexpr char modelName[] = "SLX 7XX";
inline constexpr char softwareRevision[] = "01.02.02";

}  // namespace kvr::identity
