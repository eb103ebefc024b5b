#pragma once
#include <stdexcept>

namespace engine {

// Bad input to a widget: a slider range upside down, a value that is not a number.
class UiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
