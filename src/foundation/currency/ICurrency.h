#pragma once
#include "src/foundation/currency/Currency.h"

#include <string>

namespace bridgehold {

// A reward of either kind, passed and shown through one reference.
class ICurrency {
public:
    virtual ~ICurrency() = default;
    virtual std::string GetText() const = 0;
    virtual bridgehold::Currency Currency() const = 0;

protected:
    ICurrency() = default;
    ICurrency(const ICurrency&) = default;
    ICurrency& operator=(const ICurrency&) = default;
};

} // namespace bridgehold
