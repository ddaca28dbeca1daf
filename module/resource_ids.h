#pragma once

// Macros, because the resource compiler reads this file too.
#define KVR_VENDOR_ICON 101  // the host asks for this number, but there is no such icon
#define KVR_DEVICE_ICON 102
#define KVR_VENDOR_BITMAP 103
#define KVR_DEVICE_BITMAP 104
#define KVR_VENDOR_STRING 1000
