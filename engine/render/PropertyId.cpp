#include "engine/render/PropertyId.h"

#include <deque>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Names are only ever added, so an id stays valid for the whole process. A deque keeps the
// references handed out by Name() stable while names are added.
struct NameTable {
    std::mutex mutex;
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names;
};

NameTable& Table() {
    static NameTable table;
    return table;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (auto found = table.ids.find(name); found != table.ids.end()) {
        m_value = found->second;
        return;
    }
    m_value = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string(name), m_value);
}

const std::string& PropertyId::Name() const {
    NameTable& table = Table();
    std::lock_guard lock(table.mutex);
    return table.names[static_cast<std::size_t>(m_value)];
}

} // namespace engine
