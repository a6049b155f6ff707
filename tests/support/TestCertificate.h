#pragma once
// Certificates made at run time for TLS tests: a certificate authority of the test's own, the
// server certificates it signs, and self-signed ones that no authority vouches for.
//
//   testsupport::TestCertificateAuthority ca;
//   testsupport::PemPair server = ca.Issue("IP:127.0.0.1");   // or "DNS:games.test"
//   ... the server uses server.certificate / server.key, the client trusts ca.CaFile() ...
#include <memory>
#include <string>

namespace testsupport {

// A certificate (with the authority's after it, for an issued one) and its private key, as PEM.
struct PemPair {
  std::string certificate;
  std::string key;
};

class TestCertificateAuthority {
public:
  // A fresh key and authority certificate, written to a temporary PEM file for clients to trust.
  TestCertificateAuthority();
  // Removes the file.
  ~TestCertificateAuthority();
  TestCertificateAuthority(const TestCertificateAuthority&) = delete;
  TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

  const std::string& CaFile() const { return mCaFile; }

  // A server certificate for `subjectAltName` (OpenSSL's form: "IP:127.0.0.1", "DNS:games.test"),
  // signed by this authority; its certificate text holds the chain.
  PemPair Issue(const std::string& subjectAltName) const;
  // A server certificate for `subjectAltName` signed by its own key.
  static PemPair SelfSigned(const std::string& subjectAltName);

private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
  std::string mCaFile;
};

}  // namespace testsupport
