// Included ahead of every file that clang-tidy reads. Clang 14 lacks the builtin on which the standard library's
// std::source_location stands, so that header declares nothing there; this stand-in has the same members, enough
// for the checks to read the code that takes one.
#pragma once

#if defined(__clang__) && !__has_builtin(__builtin_source_location)
namespace std {
struct source_location {
    static constexpr source_location current() noexcept { return {}; }
    constexpr unsigned line() const noexcept { return 0; }
    constexpr unsigned column() const noexcept { return 0; }
    constexpr const char* file_name() const noexcept { return ""; }
    constexpr const char* function_name() const noexcept { return ""; }
};
}  // namespace std
#endif
