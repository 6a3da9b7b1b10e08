#include "Tools/ServerKit/TlsContext.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace serverkit
{

std::string TakeTlsError()
{
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return "no error text";
    char text[256];
    ERR_error_string_n(code, text, sizeof(text));
    return text;
}

TlsContext::~TlsContext()
{
    if (m_Context)
        SSL_CTX_free(m_Context);
}

bool TlsContext::Load(const std::string& certificatePath, const std::string& keyPath, std::string& error)
{
    if (m_Context)
        SSL_CTX_free(m_Context);
    m_Context = SSL_CTX_new(TLS_server_method());
    if (!m_Context)
    {
        error = "no TLS context: " + TakeTlsError();
        return false;
    }
    SSL_CTX_set_min_proto_version(m_Context, TLS1_2_VERSION);
    if (SSL_CTX_use_certificate_chain_file(m_Context, certificatePath.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(m_Context, keyPath.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(m_Context) != 1)
    {
        error = "cannot use the certificate " + certificatePath + " and key " + keyPath + ": " + TakeTlsError();
        return false;
    }
    return true;
}

SSL* TlsContext::NewSession(int fd) const
{
    if (!m_Context)
        return nullptr;
    SSL* session = SSL_new(m_Context);
    if (session && SSL_set_fd(session, fd) != 1)
    {
        SSL_free(session);
        return nullptr;
    }
    return session;
}

namespace
{

struct FileCloser
{
    void operator()(FILE* f) const { fclose(f); }
};

bool WritePem(const std::string& path, bool (*write)(FILE*, void*), void* object, std::string& error)
{
    std::unique_ptr<FILE, FileCloser> file(fopen(path.c_str(), "w"));
    if (!file || !write(file.get(), object))
    {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace

bool MakeSelfSignedCertificate(const std::string& certificatePath, const std::string& keyPath, std::string& error)
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    if (!key || !certificate)
    {
        error = "cannot make a key: " + TakeTlsError();
        return false;
    }
    X509* c = certificate.get();
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
    X509_gmtime_adj(X509_getm_notBefore(c), -60);
    X509_gmtime_adj(X509_getm_notAfter(c), 24 * 3600);
    X509_set_pubkey(c, key.get());
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(c, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, c, c, nullptr, nullptr, 0);
    const char* extensions[][2] = {{"subjectAltName", "DNS:localhost,IP:127.0.0.1"},
                                   {"basicConstraints", "critical,CA:TRUE"},
                                   {"keyUsage", "critical,digitalSignature,keyCertSign"}};
    for (const auto& e : extensions)
    {
        X509_EXTENSION* extension = X509V3_EXT_conf(nullptr, &context, e[0], e[1]);
        if (!extension || !X509_add_ext(c, extension, -1))
        {
            X509_EXTENSION_free(extension);
            error = std::string("cannot add the extension ") + e[0] + ": " + TakeTlsError();
            return false;
        }
        X509_EXTENSION_free(extension);
    }
    if (!X509_sign(c, key.get(), EVP_sha256()))
    {
        error = "cannot sign the certificate: " + TakeTlsError();
        return false;
    }
    auto writeCertificate = [](FILE* f, void* o) { return PEM_write_X509(f, static_cast<X509*>(o)) == 1; };
    auto writeKey = [](FILE* f, void* o) {
        return PEM_write_PrivateKey(f, static_cast<EVP_PKEY*>(o), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    };
    if (!WritePem(certificatePath, writeCertificate, c, error) || !WritePem(keyPath, writeKey, key.get(), error))
        return false;
    chmod(keyPath.c_str(), 0600);
    return true;
}

} // namespace serverkit
