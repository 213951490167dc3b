/*
 * Wraps a typed C++ function so that a script can call it with strings. BindCommand stores the
 * defaults in a tuple, and the binding it returns checks the count, parses the arguments over a
 * copy of that tuple and hands back a call that holds the values. Bad arguments are thus found
 * before the command runs.
 */
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>

#include "engine/base/Routine.h"

namespace Quillmere {

// Turns a script's arguments into a call that is ready to make. Throws ArgumentError where they do not fit.
using CommandBinding = std::function<std::function<Routine()>(std::span<const std::string> arguments)>;

// The types that a command's parameter may have.
void ParseArgument(const std::string& text, std::string& value);
void ParseArgument(const std::string& text, std::optional<std::string>& value);
void ParseArgument(const std::string& text, float& value);
void ParseArgument(const std::string& text, bool& value);

void CheckArgumentCount(std::size_t given, std::size_t least, std::size_t most);

// The defaults are those of the last parameters.
template <class Result, class... Parameters, class... Defaults>
CommandBinding BindCommand(std::function<Result(Parameters...)> command, Defaults... defaults) {
    static_assert(sizeof...(Defaults) <= sizeof...(Parameters), "More defaults than parameters.");
    // A routine may still be waiting when the values it was called with are gone, so it needs its
    // own copies. A void command is done when its call returns.
    static_assert(std::is_void_v<Result> || !(std::is_reference_v<Parameters> || ...),
                  "A routine takes its arguments by value.");
    // With 4 parameters and 2 defaults this is 2, so the defaults land at indexes 2 and 3.
    constexpr std::size_t REQUIRED = sizeof...(Parameters) - sizeof...(Defaults);

    std::tuple<std::decay_t<Parameters>...> preset;
    [&]<std::size_t... INDEX>(std::index_sequence<INDEX...>) {
        ((std::get<REQUIRED + INDEX>(preset) = defaults), ...);
    }(std::index_sequence_for<Defaults...>());

    return [command, preset](std::span<const std::string> arguments) {
        CheckArgumentCount(arguments.size(), REQUIRED, sizeof...(Parameters));
        auto values = preset;
        auto next = arguments.begin();
        // The comma fold runs left to right, which keeps arguments and parameters in step. Once
        // the arguments run out, the remaining values stay at their defaults.
        std::apply(
            [&](auto&... value) {
                ((next != arguments.end() ? ParseArgument(*next++, value) : void()), ...);
            },
            values);

        return [command, values]() -> Routine {
            if constexpr (std::is_void_v<Result>) {
                std::apply(command, values);
                return {};
            } else {
                return std::apply(command, values);
            }
        };
    };
}

}  // namespace Quillmere
