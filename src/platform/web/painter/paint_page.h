#pragma once

#include "platform/web/html_page.h"

#include <functional>

namespace kelp {

// Answers with the bytes of a style sheet or a picture, by its whole address; empty if it cannot be had.
using Fetch = std::function<std::string(const std::string& address)>;

// It runs no script. Throws for a page with too many tags.
HtmlPage paintPage(const std::string& html, const std::string& address, Vec2 viewport, Fetch fetch);

} // namespace kelp
