#pragma once
// A bare TCP server on 127.0.0.1 for tests that need a peer no HTTP library would be: one that
// accepts and then says nothing (not even a TLS handshake), or one that answers a request with
// exactly the bytes given (a declared length it never sends, say) and then holds the connection
// open without closing it. Connections stay open until the server stops (destructor or Stop).
//
//   testsupport::RawTcpServer silent;                                   // accepts, never speaks
//   testsupport::RawTcpServer liar("HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\nabc");
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace testsupport {

class RawTcpServer {
public:
  // `reply`: written once a request's header block (up to a blank line) has arrived; empty: the
  // server reads and never writes.
  explicit RawTcpServer(std::string reply = {});
  ~RawTcpServer();
  RawTcpServer(const RawTcpServer&) = delete;
  RawTcpServer& operator=(const RawTcpServer&) = delete;

  void Stop();
  std::uint16_t Port() const { return mPort; }
  // "<scheme>://127.0.0.1:<port>" followed by `path`.
  std::string Url(std::string_view path = "/", std::string_view scheme = "http") const;
  // Connections accepted so far.
  std::size_t Connections() const;

private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  std::uint16_t mPort = 0;
};

}  // namespace testsupport
