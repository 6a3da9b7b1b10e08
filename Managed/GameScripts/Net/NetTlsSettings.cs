// Whether the link runs inside TLS and whom it trusts: the system's certificate store, or one
// certificate file given by the settings (a server with its own certificate). The server's
// certificate must hold for the host connected to either way.
using System.Net.Security;
using System.Security.Cryptography.X509Certificates;

namespace GameScripts.Net
{
    public class NetTlsSettings
    {
        public bool enabled;
        public X509Certificate2 trusted;  // null: the system store alone

        public NetTlsSettings(bool enabled, string trustedCertificatePath)
        {
            this.enabled = enabled;
            if (!string.IsNullOrEmpty(trustedCertificatePath))
                trusted = new X509Certificate2(trustedCertificatePath);
        }

        // The handshake's own verification, name included, must pass; only a missing trust anchor is
        // forgiven, and only when the server's certificate or one of its chain is the given one.
        public bool Accepts(object sender, X509Certificate certificate, X509Chain chain, SslPolicyErrors errors)
        {
            if (errors == SslPolicyErrors.None)
                return true;
            if (trusted == null || errors != SslPolicyErrors.RemoteCertificateChainErrors || certificate == null)
                return false;
            if (IsTrusted(certificate.GetRawCertData()))
                return true;
            if (chain != null)
                foreach (X509ChainElement element in chain.ChainElements)
                    if (IsTrusted(element.Certificate.RawData))
                        return true;
            return false;
        }

        bool IsTrusted(byte[] raw)
        {
            byte[] own = trusted.RawData;
            if (raw == null || raw.Length != own.Length)
                return false;
            for (int i = 0; i < raw.Length; ++i)
                if (raw[i] != own[i])
                    return false;
            return true;
        }
    }
}
