#pragma once
#include <memory>
#include <string_view>

namespace bridgehold {

// A tower's stat record of one type: base stats as read from the type's table, or the
// effective stats derived from them.
class ITowerValue {
public:
    virtual ~ITowerValue() = default;

    virtual std::string_view TableName() const = 0;
    // Reads the base stats of the row named by the id.
    virtual void ImportFromContent(int ID) = 0;
    // A new record of the same kind with the stats a tower has on a cell of this effectiveness,
    // under the global multipliers of the moment. The increase fields of the result are 0.
    virtual std::unique_ptr<ITowerValue> GetValuesOfEffectiveness(float effectiveness) const = 0;
};

} // namespace bridgehold
