#pragma once
// The listening socket every test server opens: 127.0.0.1 on a port the system picks.
#include <boost/asio.hpp>
#include <memory>

namespace testsupport {

inline std::unique_ptr<boost::asio::ip::tcp::acceptor> ListenOnLoopback(boost::asio::io_context& io) {
  using boost::asio::ip::tcp;
  auto acceptor = std::make_unique<tcp::acceptor>(io);
  const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), 0);
  acceptor->open(endpoint.protocol());
  acceptor->bind(endpoint);
  acceptor->listen(boost::asio::socket_base::max_listen_connections);
  return acceptor;
}

}  // namespace testsupport
