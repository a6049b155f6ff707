/*
 * Builds keys and X.509 certificates in memory with OpenSSL and returns them as PEM text. Make
 * serves all three cases: the authority and the self-signed certificate pass no issuer, while
 * Issue passes the authority's certificate and key. The authority keeps both for signing and
 * writes its certificate to a temporary file, which the destructor removes.
 */
#include "support/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
  void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

// Runs one of OpenSSL's PEM writers on a memory BIO. The text is copied out before BIO_free, since
// `data` points into the BIO's own buffer.
std::string Pem(int (*write)(BIO*, void*), void* object) {
  BIO* bio = BIO_new(BIO_s_mem());
  write(bio, object);
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  std::string out(data, static_cast<std::size_t>(n));
  BIO_free(bio);
  return out;
}

std::string CertPem(X509* cert) {
  return Pem([](BIO* b, void* c) { return PEM_write_bio_X509(b, static_cast<X509*>(c)); }, cert);
}

std::string KeyPem(EVP_PKEY* key) {
  return Pem(
      [](BIO* b, void* k) {
        // No cipher and no password: the key is written unencrypted.
        return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0, nullptr, nullptr);
      },
      key);
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  if (!key) throw std::runtime_error("TestCertificate: could not make a key");
  return key;
}

// A certificate for `subject` with `key`, signed by `issuerKey` under `issuer` (itself when null).
Cert Make(const char* subject, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey,
          const std::vector<std::pair<int, std::string>>& extensions) {
  Cert cert(X509_new());
  // The field counts from zero, so 2 means version 3, the one that allows extensions.
  X509_set_version(cert.get(), 2);
  // Eight random bytes, so that certificates from the same issuer get different serial numbers.
  unsigned char serial[8];
  RAND_bytes(serial, sizeof serial);
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  // Valid from an hour ago until a day from now; a peer whose clock is a little behind still
  // accepts it.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(subject), -1, -1, 0);
  // A self-signed certificate copies its own subject as issuer, so the subject name has to be
  // filled in before this.
  X509* signer = issuer != nullptr ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // Extension values can draw on these certificates: "hash" for the key identifier is computed
  // from the public key set above.
  X509V3_set_ctx(&ctx, signer, cert.get(), nullptr, nullptr, 0);
  for (const auto& [nid, value] : extensions) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (ext == nullptr) throw std::runtime_error("TestCertificate: bad extension " + value);
    X509_add_ext(cert.get(), ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signed last, because the signature covers every field and extension set before it.
  if (X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) == 0)
    throw std::runtime_error("TestCertificate: could not sign");
  return cert;
}

std::vector<std::pair<int, std::string>> ServerExtensions(const std::string& subjectAltName) {
  return {{NID_subject_alt_name, subjectAltName},
          {NID_basic_constraints, "critical,CA:FALSE"},
          {NID_key_usage, "critical,digitalSignature"},
          {NID_ext_key_usage, "serverAuth"}};
}

}  // namespace

struct TestCertificateAuthority::Impl {
  Key key;
  Cert cert;
  std::string pem;
};

TestCertificateAuthority::TestCertificateAuthority() : mImpl(std::make_unique<Impl>()) {
  mImpl->key = NewKey();
  mImpl->cert = Make("rummy test authority", mImpl->key.get(), nullptr, nullptr,
                     {{NID_basic_constraints, "critical,CA:TRUE"},
                      {NID_key_usage, "critical,keyCertSign,cRLSign"},
                      {NID_subject_key_identifier, "hash"}});
  mImpl->pem = CertPem(mImpl->cert.get());
  std::random_device rd;
  // The random number keeps authorities that exist at the same time from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("rummy-test-authority-" + std::to_string(rd()) + ".pem");
  // The temporary stream closes at the end of this statement, so the file is written out before
  // its path is published.
  std::ofstream(path, std::ios::binary) << mImpl->pem;
  mCaFile = path.string();
}

TestCertificateAuthority::~TestCertificateAuthority() {
  std::error_code ec;
  std::filesystem::remove(mCaFile, ec);
}

PemPair TestCertificateAuthority::Issue(const std::string& subjectAltName) const {
  Key key = NewKey();
  Cert cert = Make("rummy test server", key.get(), mImpl->cert.get(), mImpl->key.get(), ServerExtensions(subjectAltName));
  // The server's certificate comes first and its signer's after it, the order in which TLS
  // presents a chain.
  return {CertPem(cert.get()) + mImpl->pem, KeyPem(key.get())};
}

PemPair TestCertificateAuthority::SelfSigned(const std::string& subjectAltName) {
  Key key = NewKey();
  Cert cert = Make("rummy self-signed server", key.get(), nullptr, nullptr, ServerExtensions(subjectAltName));
  return {CertPem(cert.get()), KeyPem(key.get())};
}

}  // namespace testsupport
