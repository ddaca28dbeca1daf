#pragma once

// The members of collections that menus look up.
namespace kvr::memberName {

inline constexpr char parTagMPM[] = "parTagMPM";
inline constexpr char alarm_sum[] = "alarm_sum";
inline constexpr char hi_hi_alm_state[] = "hi_hi_alm_state";
inline constexpr char hi_alm_state[] = "hi_alm_state";
inline constexpr char lo_alm_state[] = "lo_alm_state";
inline constexpr char lo_lo_alm_state[] = "lo_lo_alm_state";
inline constexpr char hi_hi_alm_value[] = "hi_hi_alm_value";
inline constexpr char hi_alm_value[] = "hi_alm_value";
inline constexpr char lo_alm_value[] = "lo_alm_value";
inline constexpr char lo_lo_alm_value[] = "lo_lo_alm_value";

}  // namespace kvr::memberName
