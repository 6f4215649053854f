/*
 * Checks, joins and takes apart addresses with curl's URL parser. Each function sets up a parser
 * of its own, so they share no state.
 */
#include "platform/web/web_address.h"

#include <curl/curl.h>
#include <memory>

namespace kelp {

namespace {

class Address {
public:
    // A relative text is taken from where the address stands.
    bool goTo(const std::string& text) {
        // The flag admits schemes that curl cannot load, as that of `packagedOrigin`.
        return curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    }

    std::string part(CURLUPart which) const {
        char* text = nullptr;
        curl_url_get(url.get(), which, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
        return text ? text : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), curl_url_cleanup};
};

} // namespace

bool isWebAddress(const std::string& address) {
    return (address.starts_with("http://") || address.starts_with("https://")) && Address().goTo(address);
}

std::optional<std::string> packagedFileOf(const std::string& address) {
    Address parsed;
    // The slash belongs to the check, or a longer host that merely begins alike would pass.
    if (!address.starts_with(std::string(packagedOrigin) + '/') || !parsed.goTo(address))
        return std::nullopt;
    // The folder is flat, so a name without a slash cannot leave it.
    std::string name = parsed.part(CURLUPART_PATH).substr(1);
    // Only the path is looked at, so a query or fragment does not get into the name.
    if (name.find('/') != std::string::npos)
        return std::nullopt;
    return name;
}

std::string resolveAddress(const std::string& base, const std::string& reference) {
    Address address;
    // The order matters: the reference is read relative to the base. A bad base gives an empty
    // result even for a complete reference.
    return address.goTo(base) && address.goTo(reference) ? address.part(CURLUPART_URL) : "";
}

} // namespace kelp
