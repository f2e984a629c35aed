#include "host/HostScript.h"

#include <utility>

namespace {

using Ad = HostScript::Ad;
using Pay = HostScript::Pay;

template <class T>
using Choice = std::pair<std::string_view, T>;

constexpr Choice<Ad> kAdChoices[] = {{"card", Ad::Card}, {"watch", Ad::Watch}, {"skip", Ad::Skip}, {"fail", Ad::Fail}};
constexpr Choice<Pay> kPayChoices[] = {
    {"card", Pay::Card}, {"ok", Pay::Ok}, {"cancel", Pay::Cancel}, {"fail", Pay::Fail}, {"late", Pay::Late}};
constexpr Choice<bool> kSwitchChoices[] = {{"on", true}, {"off", false}};

template <class T, size_t Count>
bool choose(std::atomic<T>& setting, const Choice<T> (&choices)[Count], std::string_view answer) {
    for (const auto& [name, value] : choices) {
        if (name == answer) {
            setting = value;
            return true;
        }
    }
    return false;
}

}  // namespace

bool HostScript::set(std::string_view subject, std::string_view answer) {
    if (subject == "video") return choose(video, kAdChoices, answer);
    if (subject == "page") return choose(page, kAdChoices, answer);
    if (subject == "pay") return choose(pay, kPayChoices, answer);
    if (subject == "network") return choose(network, kSwitchChoices, answer);
    return false;
}
