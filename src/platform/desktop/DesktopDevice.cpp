/*
 * Answers questions about the machine through SDL, the system's interface list and `/proc`, and
 * passes requests on to the desktop. Nothing is cached, so each call reflects the state at that
 * moment. Failures do not throw here: they show as an empty list, false, 0 or a line on stderr.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/desktop/Handle.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <fstream>

namespace qv {
namespace {

bool leadsOutside(const ifaddrs& interface) {
    // Masking three flags and comparing with two demands that the interface is up and running and
    // also that it is not the loopback. An interface may come without an address, hence the null
    // check.
    const unsigned state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
    if (state != (IFF_UP | IFF_RUNNING) || interface.ifa_addr == nullptr) {
        return false;
    }
    if (interface.ifa_addr->sa_family == AF_INET6) {
        // Every interface gives itself a link-local address, connected or not.
        const auto* address = reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr);
        return !IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr);
    }
    // The list also holds entries of other families, such as link-layer ones, which say nothing
    // about a connection.
    return interface.ifa_addr->sa_family == AF_INET;
}

} // namespace

std::vector<std::string> DesktopDevice::languages() const {
    std::vector<std::string> names;
    const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // SDL ends the list with an entry that has no language, and returns null when it knows no
    // locales.
    for (const SDL_Locale* each = locales.get(); each != nullptr && each->language != nullptr;
         ++each) {
        // The country is optional, so entries read like "pt-BR" or just "de".
        names.push_back(each->country != nullptr
                            ? fmt::format("{}-{}", each->language, each->country)
                            : each->language);
    }
    return names;
}

bool DesktopDevice::isDebugger() const {
#ifdef QUORVEL_DEBUGGER
    return true;
#else
    return false;
#endif
}

bool DesktopDevice::isOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const Handle<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
        if (leadsOutside(*each)) {
            return true;
        }
    }
    return false;
}

std::size_t DesktopDevice::residentBytes() const {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The file begins with the total and the resident size, both in pages. If it cannot be read,
    // the count stays 0 and so does the result.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void DesktopDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::openUrl(const std::string& url) {
    // SDL hands the address to xdg-open as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        printError(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

void DesktopDevice::printError(std::string_view line) {
    // Unlike fmt::print, this does not throw when stderr is closed.
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

} // namespace qv
