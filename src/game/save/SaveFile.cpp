/*
 * Turns a SaveData into JSON text and back under one set of rules. SaveMembers::Visit hands each
 * member, with its name and rule, to a visitor: ObjectWriter for ToText, ObjectReader for Read.
 * The writer fits values to their rules through Held and Allowed; the reader asks a Check
 * overload, which takes, clamps or refuses, and a refused member keeps the value its field had.
 * Read throws only for text that is too long, too deeply nested or not a JSON object; values it
 * changes or ignores are reported in the lines it returns.
 */
#include "src/game/save/SaveFile.h"

#include "src/foundation/content/records/InvariantNumber.h"
#include "src/foundation/content/records/JsonDateTime.h"
#include "src/foundation/content/records/JsonNesting.h"
#include "src/game/save/SaveData.h"
#include "src/game/save/SaveExceptions.h"
#include "src/game/save/SaveMembers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <type_traits>
#include <utility>

namespace bridgehold::SaveFile {
namespace {

using Json = nlohmann::ordered_json;
using namespace SaveRules;

// ---- What a rule allows of a value: the value itself, the nearest one it allows, or nothing.

template <class T>
std::optional<T> Allowed(const T& value, AnyValue) {
    return value;
}

template <class T>
std::optional<T> Allowed(T value, const Within<T>& range) {
    if constexpr (std::is_floating_point_v<T>) {
        // Comparisons with NaN are false, so clamp would return it unchanged and the JSON library
        // would write it as null. Infinities need no such care; clamp brings them to a bound.
        if (std::isnan(value)) {
            return range.Min;
        }
    }
    return std::clamp(value, range.Min, range.Max);
}

// Refused rather than clamped, because the nearest id would name a different thing: with 0 to 11
// allowed, 12 gives nothing, not 11.
std::optional<int> Allowed(int value, const Among& range) {
    return value >= range.Min && value <= range.Max ? std::optional<int>(value) : std::nullopt;
}

// Has an answer for every text, a bad one becoming the empty text that stands for no moment. The
// Check for moments relies on this when it dereferences the result untested.
std::optional<std::string> Allowed(const std::string& text, Moment) {
    return text.empty() || JsonDateTime::FromJsonText(text) ? text : std::string();
}

// The whole text must be one number that fits 64 bits: "12" and "-3" pass, while "12a", " 7", "+5"
// and an empty text do not.
std::optional<std::int64_t> Whole64(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> Allowed(const std::string& text, Whole64Text) {
    return Whole64(text) ? std::optional<std::string>(text) : std::nullopt;
}

// Must be declared before the Held templates. DrawData and its rule belong to other namespaces, so
// argument lookup would not find an overload declared here later.
std::optional<DrawData> Allowed(const DrawData& entry, DrawEntry);

// A single value as the writer puts it. Only an id or a kind can be refused; the game's own never
// are, and the lowest one stands in.
template <class T, class Rule>
T Held(const T& value, const Rule& rule) {
    if (std::optional<T> allowed = Allowed(value, rule)) {
        return *allowed;
    }
    if constexpr (std::is_same_v<Rule, Among>) {
        return rule.Min;
    } else {
        return value;
    }
}

template <class Rule, class T>
std::optional<std::vector<T>> Held(const std::optional<std::vector<T>>& values, const Each<Rule, T>& rule) {
    if (!values) {
        return values;
    }
    std::vector<T> held;
    held.reserve(values->size());
    for (const T& value : *values) {
        // A fallback keeps the later elements at their index, which matters where the index is a
        // cell. With ids 0 to 11 and a fallback of -1, {3, 40, 5} becomes {3, -1, 5}; without a
        // fallback it shrinks to {3, 5}.
        if (std::optional<T> allowed = Allowed(value, rule.Element)) {
            held.push_back(std::move(*allowed));
        } else if (rule.Fallback) {
            held.push_back(*rule.Fallback);
        }
    }
    return held;
}

// ---- Writing.

Json ToJson(double value) { return value; }
Json ToJson(int value) { return value; }
Json ToJson(bool value) { return value; }
Json ToJson(const std::string& value) { return value; }

// A float goes out with its own shortest digits, 0.4 rather than 0.4000000059604645; they read
// back as the same float.
Json ToJson(float value) {
    char digits[32];
#if defined(__cpp_lib_to_chars)
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<std::size_t>(written.ptr - digits);
#else
    // The web toolchain's standard library has no floating-point to_chars: the fewest
    // significant digits that read back as the same float are the same shortest digits.
    int length = 0;
    // 0.4 stops at one digit and 0.25 at two; max_digits10, which is 9 for a float, is enough to
    // restore any finite one, so the loop ends with usable digits.
    for (int precision = 1; precision <= std::numeric_limits<float>::max_digits10; ++precision) {
        length = std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(digits, nullptr) == value) {
            break;
        }
    }
#endif
    // The library stores numbers as doubles and prints the shortest text for them, so the digits
    // are parsed into the double nearest to them. A plain cast is left for digits that cannot be
    // parsed.
    return ParseInvariantDouble(std::string_view(digits, static_cast<std::size_t>(length))).value_or(static_cast<double>(value));
}

// Declared ahead of the list template for the same lookup reason as Allowed for DrawData.
Json ToJson(const DrawData& value);

template <class T>
Json ToJson(const std::vector<T>& values) {
    Json array = Json::array();
    for (const T& value : values) {
        array.push_back(ToJson(value));
    }
    return array;
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    // An absent list does not survive a round trip: written as [], it is read back as present and
    // empty.
    return value ? ToJson(*value) : Json::array();
}

// The visitor that builds the file. The ordered JSON type keeps members as they were inserted, so
// the order of the visit is the order in the text.
class ObjectWriter {
public:
    template <class T, class Rule>
    void Member(const char* name, const T& value, const Rule& rule) {
        m_object[name] = ToJson(Held(value, rule));
    }
    template <class Body>
    void Group(const char* name, Body body) {
        ObjectWriter group;
        body(group);
        m_object[name] = std::move(group.m_object);
    }
    // Moves the object out, so a writer is good for one Take.
    Json Take() { return std::move(m_object); }

private:
    Json m_object = Json::object();
};

// A visitor that rewrites each member in place with its held value. Through it the members of a
// draw entry obey their rules inside a list, where the rule is applied to the entry as a whole.
struct MemberHolder {
    template <class T, class Rule>
    void Member(const char* /*name*/, T& value, const Rule& rule) {
        value = Held(value, rule);
    }
};

// Works on a copy and never refuses; an entry on its way out is corrected, not dropped.
std::optional<DrawData> Allowed(const DrawData& entry, DrawEntry) {
    DrawData held = entry;
    MemberHolder holder;
    SaveMembers::VisitDrawData(held, holder);
    return held;
}

Json ToJson(const DrawData& value) {
    ObjectWriter writer;
    SaveMembers::VisitDrawData(value, writer);
    return writer.Take();
}

// ---- Reading.

// What the reader changed on the way, one line each, for the log.
class Changes {
public:
    // Keeps a reference to the caller's lines, so they must outlive this object and each reader
    // that uses it.
    explicit Changes(std::vector<std::string>& lines) : m_lines(lines) {}
    void Note(const std::string& where, const std::string& what) { m_lines.push_back(where + " " + what); }

private:
    std::vector<std::string>& m_lines;
};

std::string Shown(const Json& json) {
    constexpr std::size_t MostShown = 40;
    // The replace handler keeps a log line from throwing on text that is not valid UTF-8.
    std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > MostShown) {
        text = text.substr(0, MostShown) + "...";
    }
    return text;
}

template <class T>
std::string Shown(const T& value) {
    return Shown(ToJson(value));
}

// Each Check takes the JSON value into `out` as its rule allows: true when it was taken (a
// number clamped into its range is taken, and noted), false when it cannot be (and `out` is
// untouched).

bool Check(const Json& json, bool& out, AnyValue, const std::string&, Changes&) {
    if (!json.is_boolean()) {
        return false;
    }
    out = json.get<bool>();
    return true;
}

bool Check(const Json& json, std::string& out, AnyValue, const std::string&, Changes&) {
    if (!json.is_string()) {
        return false;
    }
    out = json.get<std::string>();
    return true;
}

bool Check(const Json& json, std::string& out, Moment, const std::string& where, Changes& changes) {
    if (!json.is_string()) {
        return false;
    }
    // Any string is taken, a bad one as empty with a note; only a value of another JSON type is
    // refused.
    out = *Allowed(json.get<std::string>(), Moment{});
    if (out != json.get<std::string>()) {
        changes.Note(where, Shown(json) + " is no moment, read as none");
    }
    return true;
}

bool Check(const Json& json, std::string& out, Whole64Text, const std::string&, Changes&) {
    if (!json.is_string() || !Whole64(json.get<std::string>())) {
        return false;
    }
    out = json.get<std::string>();
    return true;
}

template <class T>
void NoteClamped(const Json& json, T taken, const Within<T>& range, const std::string& where, Changes& changes) {
    // A value of -5 for a range of 0 to 100 is noted as "-5 is outside 0 to 100, read as 0" after
    // its place.
    changes.Note(where, Shown(json) + " is outside " + Shown(range.Min) + " to " + Shown(range.Max) + ", read as " +
                            Shown(taken));
}

bool Check(const Json& json, int& out, const Among& range, const std::string&, Changes&) {
    // A number written with a fraction or exponent counts as floating point, so 3.0 is refused as
    // an id just as 3.5 is.
    if (!json.is_number_integer()) {
        return false;
    }
    // Unsigned values are compared as unsigned, because a cast would wrap: 18446744073709551615
    // turns into -1, which a range starting at -1 would accept.
    const bool inRange = json.is_number_unsigned() ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(range.Max)
                                                   : json.get<std::int64_t>() >= range.Min && json.get<std::int64_t>() <= range.Max;
    // A negative Max becomes huge when cast to unsigned and would let through every non-negative
    // value, so that case is refused here.
    if (!inRange || (json.is_number_unsigned() && range.Max < 0)) {
        return false;
    }
    out = json.get<int>();
    return true;
}

bool Check(const Json& json, int& out, const Within<int>& range, const std::string& where, Changes& changes) {
    if (!json.is_number_integer()) {
        return false;
    }
    // The parser keeps every non-negative integer unsigned; past the signed range it is beyond
    // any bound anyway.
    const std::int64_t value = json.is_number_unsigned()
                                   ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                         json.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                   : json.get<std::int64_t>();
    // Clamped while still 64 bits wide. Narrowed first, 5000000000 would wrap to 705032704 and
    // might pass as an ordinary value.
    out = static_cast<int>(std::clamp<std::int64_t>(value, range.Min, range.Max));
    if (out != value) {
        NoteClamped(json, out, range, where, changes);
    }
    return true;
}

template <class T>
bool Check(const Json& json, T& out, const Within<T>& range, const std::string& where, Changes& changes) {
    // Whole numbers have their own overload above; this stops a type without one from being read
    // through a double.
    static_assert(std::is_floating_point_v<T>);
    if (!json.is_number()) {
        return false;
    }
    // The parser refuses numbers past the double range, so the value is finite. It is compared
    // as the field's own type: the digits written for a float read back as that float, which may
    // lie a hair outside the same bound taken as a double.
    const double value = json.get<double>();
    // Converting a double outside a float's range is undefined, so it is brought into the type's
    // range before the cast.
    const T taken = static_cast<T>(std::clamp(value, static_cast<double>(std::numeric_limits<T>::lowest()),
                                              static_cast<double>(std::numeric_limits<T>::max())));
    out = std::clamp(taken, range.Min, range.Max);
    // Needed for a range that reaches the type's own limit: 1e300 becomes the largest float, `out`
    // equals `taken`, and only this test shows that the value changed.
    const bool pastType = value < std::numeric_limits<T>::lowest() || value > std::numeric_limits<T>::max();
    if (out != taken || pastType) {
        NoteClamped(json, out, range, where, changes);
    }
    return true;
}

bool Check(const Json& json, DrawData& out, DrawEntry, const std::string& where, Changes& changes);

template <class Rule, class T>
bool Check(const Json& json, std::optional<std::vector<T>>& out, const Each<Rule, T>& rule, const std::string& where,
           Changes& changes) {
    if (!json.is_array()) {
        return false;
    }
    std::vector<T> taken;
    taken.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Gives notes the element's position, as in "TowersOnGrid[3]".
        const std::string place = where + "[" + std::to_string(i) + "]";
        T element{};
        // A bad element never refuses the list; it is replaced or dropped as in Held, and noted.
        // Only a value that is not an array is refused, and `out` is replaced once the new list is
        // complete.
        if (Check(json[i], element, rule.Element, place, changes)) {
            taken.push_back(std::move(element));
        } else if (rule.Fallback) {
            taken.push_back(*rule.Fallback);
            changes.Note(place, Shown(json[i]) + " is not valid, read as " + Shown(*rule.Fallback));
        } else {
            changes.Note(place, Shown(json[i]) + " is not valid, left out");
        }
    }
    out = std::move(taken);
    return true;
}

// The visitor that fills fields from a JSON object. It remembers each name it is asked for, so
// NoteUnknownMembers can tell which members nobody wanted. It holds references to the object and
// to the changes, and both must outlive it.
class ObjectReader {
public:
    ObjectReader(const Json& object, std::string path, Changes& changes)
        : m_object(object), m_path(std::move(path)), m_changes(changes) {}

    template <class T, class Rule>
    void Member(const char* name, T& field, const Rule& rule) {
        m_known.insert(name);
        const auto found = m_object.find(name);
        if (found == m_object.end()) {
            // A missing member is counted but not noted, and its field keeps the value it had.
            ++m_missing;
            return;
        }
        // Check works on a copy that is moved in only on success, so a refusal cannot leave the
        // field half changed.
        T value = field;
        if (Check(*found, value, rule, m_path + name, m_changes)) {
            field = std::move(value);
        } else {
            Refuse(name, *found);
        }
    }
    template <class Body>
    void Group(const char* name, Body body) {
        m_known.insert(name);
        const auto found = m_object.find(name);
        if (found == m_object.end()) {
            return;
        }
        if (!found->is_object()) {
            Refuse(name, *found);
            return;
        }
        // The path grows by the group's name, so member b of group a is reported as "a.b".
        ObjectReader group(*found, m_path + name + ".", m_changes);
        body(group);
        group.NoteUnknownMembers();
        // A refusal inside the group counts against the object that holds it, so Whole sees it
        // there.
        m_refused += group.m_refused;
    }

    // Must run after the visit; before it no name is known and every member would be reported.
    void NoteUnknownMembers() const {
        for (const auto& item : m_object.items()) {
            if (m_known.count(item.key()) == 0) {
                m_changes.Note(m_path + Shown(Json(item.key())), "is no member of a save, left out");
            }
        }
    }
    // Every member was there and could be taken.
    bool Whole() const { return m_refused == 0 && m_missing == 0; }

private:
    void Refuse(const char* name, const Json& value) {
        ++m_refused;
        m_changes.Note(m_path + name, Shown(value) + " is not valid, ignored");
    }

    const Json& m_object;
    std::string m_path;
    Changes& m_changes;
    std::set<std::string, std::less<>> m_known;
    int m_refused = 0;
    int m_missing = 0;
};

// An entry with a member missing or broken is left out whole: a draw list entry with a hole
// would draw wrongly.
bool Check(const Json& json, DrawData& out, DrawEntry, const std::string& where, Changes& changes) {
    if (!json.is_object()) {
        return false;
    }
    DrawData taken;
    ObjectReader reader(json, where + ".", changes);
    SaveMembers::VisitDrawData(taken, reader);
    // A clamped number still counts as taken, so it does not cost the entry. A refused member is
    // noted by the reader, and the list then notes the entry itself.
    if (!reader.Whole()) {
        return false;
    }
    out = taken;
    return true;
}

} // namespace

std::string ToText(const SaveData& data, const SaveBounds& bounds) {
    ObjectWriter writer;
    SaveMembers::Visit(data, writer, bounds);
    // Written on one line without indentation. Bytes that are not valid UTF-8 are replaced, where
    // the library's default would throw and no save would be written.
    return writer.Take().dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Every SaveFormatException is thrown before the first member is visited, so a refused text leaves
// `data` as it was.
std::vector<std::string> Read(std::string_view text, SaveData& data, const SaveBounds& bounds) {
    if (text.size() > MostBytes) {
        throw SaveFormatException("the save is " + std::to_string(text.size()) + " bytes long, more than any save");
    }
    // Length and nesting are measured on the raw text, before the parser builds anything from it.
    if (NestsDeeperThan(text, MostNesting)) {
        throw SaveFormatException("the save nests deeper than any save");
    }
    Json object;
    try {
        object = Json::parse(text);
    } catch (const Json::exception& error) {
        // The library's own exception stops here, so callers need to handle only
        // SaveFormatException.
        throw SaveFormatException(error.what());
    }
    // Texts such as "[]" or "5" are valid JSON and parse without error, so they are caught by this
    // test.
    if (!object.is_object()) {
        throw SaveFormatException("the save is not a JSON object");
    }
    std::vector<std::string> lines;
    Changes changes(lines);
    ObjectReader reader(object, "", changes);
    SaveMembers::Visit(data, reader, bounds);
    reader.NoteUnknownMembers();
    return lines;
}

} // namespace bridgehold::SaveFile
