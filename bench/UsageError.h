// The driver's status for wrong arguments.
#pragma once

namespace bench {

/// Distinct from any status that a measured command returns.
inline constexpr int kUsageError = 64;

} // namespace bench
