#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

namespace engine {

namespace input_names {

// Every key the sources report, by its engine name; a key's id is its place here.
inline constexpr std::string_view kKeys[] = {
    "a",          "b",          "c",           "d",        "e",         "f",      "g",
    "h",          "i",          "j",           "k",        "l",         "m",      "n",
    "o",          "p",          "q",           "r",        "s",         "t",      "u",
    "v",          "w",          "x",           "y",        "z",         "0",      "1",
    "2",          "3",          "4",           "5",        "6",         "7",      "8",
    "9",          "f1",         "f2",          "f3",       "f4",        "f5",     "f6",
    "f7",         "f8",         "f9",          "f10",      "f11",       "f12",    "space",
    "escape",     "return",     "enter",       "tab",      "backspace", "delete", "left ctrl",
    "right ctrl", "left shift", "right shift", "left alt", "right alt", "up",     "down",
    "left",       "right",      "mouse 0",     "mouse 1",  "mouse 2",
};
inline constexpr std::string_view kButtons[] = {"Jump",  "Fire1",  "Fire2",
                                                "Fire3", "Submit", "Cancel"};
inline constexpr std::string_view kAxes[] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y",
                                             "Mouse ScrollWheel"};

constexpr char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}
/// The place of `name` in `table`, or -1.
template <std::size_t N>
constexpr int find(const std::string_view (&table)[N], std::string_view name, bool anyCase) {
    for (std::size_t i = 0; i < N; ++i)
        if (anyCase ? sameIgnoringCase(table[i], name) : table[i] == name)
            return static_cast<int>(i);
    return -1;
}
// Reached only when a literal names nothing: a call to a function that is not constexpr
// inside an immediate function stops the build at that literal.
inline void notAnInputName() {}

}  // namespace input_names

/// A name of the input system resolved once to its slot, so a query is an array index rather
/// than a string search. Made from a literal at compile time (`Input::getKey("space")`; a name
/// that does not exist does not compile), or from text read at run time with named().
template <const auto& Table, bool AnyCase>
class InputName {
  public:
    static constexpr int kCount = static_cast<int>(std::size(Table));

    consteval InputName(const char* name) : id_(resolve(name)) {}
    /// The slot of `name`; none (every query with it answers "nothing") when there is no such
    /// name, logged once per name.
    static InputName named(std::string_view name);
    /// The slot of place `id` of the table, or none when out of range.
    static constexpr InputName fromId(int id) {
        return InputName(id >= 0 && id < kCount ? id : -1);
    }
    constexpr bool valid() const { return id_ >= 0; }
    /// The slot, 0 .. kCount - 1; -1 when none.
    constexpr int id() const { return id_; }
    /// The name as the table writes it; empty when none.
    constexpr std::string_view name() const { return valid() ? Table[id_] : std::string_view(); }
    friend constexpr bool operator==(InputName, InputName) = default;

  private:
    constexpr explicit InputName(int id) : id_(static_cast<std::int16_t>(id)) {}
    static consteval int resolve(const char* name) {
        int id = input_names::find(Table, name, AnyCase);
        if (id < 0) input_names::notAnInputName();
        return id;
    }
    std::int16_t id_;
};

/// A key: "a".."z", "0".."9", "space", "escape", "return", "enter" (keypad), "tab",
/// "backspace", "delete", "left ctrl", "right ctrl", "left shift", "right shift", "left alt",
/// "right alt", "up", "down", "left", "right", "f1".."f12", and the mouse buttons as
/// "mouse 0".."mouse 2". Matched without regard to case.
using KeyName = InputName<input_names::kKeys, true>;
/// A named button: "Jump", "Fire1", "Fire2", "Fire3", "Submit", "Cancel".
using ButtonName = InputName<input_names::kButtons, false>;
/// A named axis: "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel".
using AxisName = InputName<input_names::kAxes, false>;

}  // namespace engine
