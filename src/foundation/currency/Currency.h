#pragma once

namespace bridgehold {

enum class Currency { Gold = 0, Premium = 1 };

} // namespace bridgehold
