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
    /// `Owner` is the class whose table this is: the method must be its own or a base's.
    template <class Owner, class C, class R>
    void bind(const char* name, R (C::*method)()) {
        static_assert(std::is_base_of_v<C, Owner>,
                      "PRIMAL_BIND names a method of a class this component is not");
        add(name,
            [method](Component& c, const MessageArg&) { (static_cast<Owner&>(c).*method)(); });
    }
    template <class Owner, class C, class R, class A>
    void bind(const char* name, R (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, Owner>,
                      "PRIMAL_BIND names a method of a class this component is not");
        using Arg = std::remove_cvref_t<A>;
        static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                          std::is_same_v<Arg, bool> || std::is_same_v<Arg, std::string>,
                      "a method called by name takes nothing or one int, float, bool or text");
        add(name, [method, key = std::string(name)](Component& c, const MessageArg& a) {
            (static_cast<Owner&>(c).*method)(convert<Arg>(a, Owner::staticClassName(), key));
        });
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

    /// True when a component class made so far (its table is built when the first one is
    /// attached) has a method called `name`.
    static bool anyClassHas(std::string_view name);
    /// Logs `text` as an error the first time `key` is reported since the last reset of
    /// class-level state; a wrong call repeated every frame then shows once.
    static void reportOnce(const std::string& key, const std::string& text);

  private:
    void add(const char* name, Thunk thunk);
    static void reportMismatch(const char* owner, const std::string& name, const MessageArg& a,
                               const char* takes);

    template <class T>
    static T convert(const MessageArg& a, const char* owner, const std::string& name) {
        if (auto* v = std::get_if<T>(&a)) return *v;
        if constexpr (std::is_arithmetic_v<T>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<T>(*i);
            if (auto* f = std::get_if<float>(&a)) return static_cast<T>(*f);
            if (auto* b = std::get_if<bool>(&a)) return static_cast<T>(*b);
        }
        reportMismatch(owner, name, a,
                       std::is_same_v<T, int>     ? "an int"
                       : std::is_same_v<T, float> ? "a float"
                       : std::is_same_v<T, bool>  ? "a bool"
                                                  : "text");
        return T{};
    }

    std::unordered_map<std::string, Thunk> methods_;
};

}  // namespace engine

/// Registers `Class::Method` under its own name, so name and pointer cannot drift apart. Used
/// inside the component's bindMethods; a method of a class the component does not derive from
/// does not compile.
#define PRIMAL_BIND(table, Class, Method) (table).bind<PrimalSelf>(#Method, &Class::Method)
