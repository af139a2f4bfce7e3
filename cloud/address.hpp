#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cloud {

/// What one subscriber holds: an IPv4 address, or the /64 of an IPv6 one, written as
/// "2001:db8:1:2::/64". An IPv4 address in IPv6 form counts as itself. Empty for what is no
/// address.
std::string AddressGroup(std::string_view address);

/// The group that a request counts under. The peer counts, unless it is a trusted proxy: then the
/// entry that it appended to `X-Forwarded-For`, the last one, counts. Nothing when a trusted
/// proxy appended what is no address.
std::optional<std::string> RequestGroup(std::string_view peer,
                                        const std::vector<std::string>& forwardedFor,
                                        const std::vector<std::string>& trustedProxies);

}  // namespace cloud
