/*
 * Reduces the text of an address to one key per subscriber, so that limits can count by it. Text
 * passes through Parse, which settles on one form, and then Group, which cuts an IPv6 address
 * down. RequestGroup first decides whether the peer or a forwarded entry stands for the request.
 */
#include "address.hpp"

#include <algorithm>
#include <boost/asio/ip/address.hpp>

namespace cloud {
namespace {

namespace ip = boost::asio::ip;

constexpr size_t kSubscriberBytes = 8;

std::optional<ip::address> Parse(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == text.npos) return std::nullopt;
  text = text.substr(start, text.find_last_not_of(" \t") + 1 - start);
  boost::system::error_code error;
  const ip::address address = ip::make_address(std::string(text), error);
  if (error) return std::nullopt;
  // Both forms of an IPv4 address must give one key, or a subscriber would be counted twice.
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return ip::make_address_v4(ip::v4_mapped, address.to_v6());
  }
  return address;
}

std::string Group(const ip::address& address) {
  if (address.is_v4()) return address.to_string();
  ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
  // Bytes 8 to 15 become zero, which leaves the first 64 bits to tell networks apart.
  std::fill(bytes.begin() + kSubscriberBytes, bytes.end(), 0);
  return ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace

std::string AddressGroup(std::string_view address) {
  const auto parsed = Parse(address);
  return parsed ? Group(*parsed) : "";
}

std::optional<std::string> RequestGroup(std::string_view peer,
                                        const std::vector<std::string>& forwardedFor,
                                        const std::vector<std::string>& trustedProxies) {
  const auto peerAddress = Parse(peer);
  const bool trusted = peerAddress && !forwardedFor.empty() &&
                       std::ranges::any_of(trustedProxies, [&](const std::string& proxy) {
                         // A proxy entry that cannot be parsed gives nothing, which never equals
                         // the peer's address, present by now.
                         return Parse(proxy) == peerAddress;
                       });
  if (!trusted) return AddressGroup(peer);
  const std::string& last = forwardedFor.back();
  // With no comma, npos + 1 wraps to 0 and the whole value is read. In "a, b" the comma is at 1,
  // so " b" goes to Parse, which trims it.
  const auto appended = Parse(std::string_view(last).substr(last.find_last_of(',') + 1));
  if (!appended) return std::nullopt;
  return Group(*appended);
}

}  // namespace cloud
