#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace engine {

class Component;

/// The one optional argument a call by name may carry.
using MessageArg = std::variant<std::monostate, int, float, bool, std::string>;

/// Methods of one component class that may be called by name (invoke, sendMessage).
class MethodTable {
  public:
    using Thunk = std::function<void(Component&, const MessageArg&)>;

    /// Registers a member function taking nothing or one int, float, bool or text argument.
    template <class C, class R>
    void bind(const char* name, R (C::*method)()) {
        methods_[name] = [method](Component& c, const MessageArg&) {
            (static_cast<C&>(c).*method)();
        };
    }
    template <class C, class R, class A>
    void bind(const char* name, R (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        methods_[name] = [method](Component& c, const MessageArg& a) {
            (static_cast<C&>(c).*method)(convert<Arg>(a));
        };
    }

    /// The thunk registered under `name`, or nullptr.
    const Thunk* find(std::string_view name) const {
        auto it = methods_.find(std::string(name));
        return it == methods_.end() ? nullptr : &it->second;
    }

    /// The table of class C, built once from C::bindMethods when the class declares it.
    template <class C>
    static const MethodTable& of() {
        static const MethodTable table = [] {
            MethodTable t;
            if constexpr (requires(MethodTable & m) { C::bindMethods(m); }) C::bindMethods(t);
            return t;
        }();
        return table;
    }

  private:
    template <class T>
    static T convert(const MessageArg& a) {
        if (auto* v = std::get_if<T>(&a)) return *v;
        if constexpr (std::is_arithmetic_v<T>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<T>(*i);
            if (auto* f = std::get_if<float>(&a)) return static_cast<T>(*f);
            if (auto* b = std::get_if<bool>(&a)) return static_cast<T>(*b);
        }
        return T{};
    }

    std::unordered_map<std::string, Thunk> methods_;
};

}  // namespace engine

/// Registers `Class::Method` under its own name, so name and pointer cannot drift apart.
#define PRIMAL_BIND(table, Class, Method) (table).bind(#Method, &Class::Method)
