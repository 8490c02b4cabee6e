#pragma once
// The container's store of a control's properties inside the window that holds it: keys
// with typed values, in the order they were written. Reading a key yields the default
// when the key is absent; writing a value equal to its default stores nothing. Keys match
// without regard to case. Header only and free of the platform layer, so a hosting window
// can build the bag of its stored look without linking the control library.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tidebar {

// A font as the bag stores it: the standard font object's properties.
struct StdFont {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    bool operator==(const StdFont&) const = default;
};

class PropertyBag {
public:
    // Boolean, 16-bit integer, 32-bit integer, 64-bit float, string, font object.
    using Value = std::variant<bool, std::int16_t, std::int32_t, double, std::string, StdFont>;
    using Entry = std::pair<std::string, Value>;

    PropertyBag() = default;
    PropertyBag(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Put(e.first, e.second);
    }

    Value ReadProperty(std::string_view name, const Value& defaultValue) const {
        auto it = Find(name);
        return it == entries_.end() ? defaultValue : it->second;
    }

    void WriteProperty(std::string_view name, const Value& value, const Value& defaultValue) {
        if (value == defaultValue) {
            auto it = Find(name);
            if (it != entries_.end()) entries_.erase(it);
            return;
        }
        Put(name, value);
    }

    bool Contains(std::string_view name) const { return Find(name) != entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    bool operator==(const PropertyBag&) const = default;

private:
    static bool SameKey(std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
    std::vector<Entry>::const_iterator Find(std::string_view name) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return SameKey(e.first, name); });
    }
    void Put(std::string_view name, const Value& value) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return SameKey(e.first, name); });
        if (it != entries_.end())
            it->second = value;
        else
            entries_.emplace_back(std::string(name), value);
    }

    std::vector<Entry> entries_;
};

} // namespace tidebar
