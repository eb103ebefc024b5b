#pragma once
#include <optional>

namespace bridgehold::SaveRules {

// The words the member list of SaveMembers.h is written in. A rule says what a member may hold;
// the reader repairs or refuses what breaks it, and the writer holds the game to it, so the game
// never writes a file it would itself refuse.

// Any value of the member's JSON type: texts and flags.
struct AnyValue {};

// A number of the member's type from Min to Max. One outside is clamped into the range.
template <class T>
struct Within {
    T Min;
    T Max;
};

// One of the whole numbers from Min to Max, such as an id or a kind: any other is refused, never
// clamped, since the nearest id is another thing.
struct Among {
    int Min;
    int Max;
};

// A text that is empty or holds a moment (JsonDateTime); anything else reads as empty.
struct Moment {};

// A text of decimal digits holding a signed 64-bit integer.
struct Whole64Text {};

// A draw entry (DrawData) whose members all stand; their ranges are in SaveMembers.h.
struct DrawEntry {};

// An array member. Each element is checked alone against Element: one that breaks it is replaced
// by Fallback, or dropped when there is none, and the rest of the array stands. Arrays whose
// places mean grid cells take a fallback, so the cells after a bad one keep their places.
template <class Rule, class T>
struct Each {
    Rule Element;
    std::optional<T> Fallback;
};

} // namespace bridgehold::SaveRules
