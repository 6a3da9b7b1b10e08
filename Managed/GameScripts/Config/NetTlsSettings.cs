// Whether the link runs inside TLS and whom it trusts: the system's certificate store, or one
// certificate file given by the settings (a server with its own certificate, or the authority that
// signed it). The server's certificate must hold for the host connected to either way.
using System;
using System.Linq;
using System.Net.Security;
using System.Security.Cryptography;
using System.Security.Cryptography.X509Certificates;

namespace GameScripts.Config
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
        // forgiven, and only when the server's certificate names the host and verifies up to the given
        // certificate (the runtime checks no name once the chain has failed).
        public bool Accepts(string host, X509Certificate certificate, X509Chain chain, SslPolicyErrors errors)
        {
            if (errors == SslPolicyErrors.None)
                return true;
            if (trusted == null || errors != SslPolicyErrors.RemoteCertificateChainErrors || certificate == null)
                return false;
            var leaf = new X509Certificate2(certificate);
            return CertificateHostName.Matches(leaf, host) && VerifiesUpToTrusted(leaf, chain);
        }

        // The server's own certificate given exactly: its key is proven by the handshake, and only its
        // validity period is left to check. Else a chain built anew with the given certificate as the
        // one extra anchor: its root must be exactly that certificate, and the only fault allowed is
        // that the system store does not know it (every signature, validity period and use holds).
        // The certificates the server sent serve as intermediates only. A key the chain cannot verify
        // (the runtime's chain knows RSA alone) is refused.
        bool VerifiesUpToTrusted(X509Certificate2 leaf, X509Chain presented)
        {
            if (leaf.RawData.SequenceEqual(trusted.RawData))
            {
                DateTime now = DateTime.Now;
                return leaf.NotBefore <= now && now <= leaf.NotAfter;
            }
            using (var own = new X509Chain())
            {
                own.ChainPolicy.RevocationMode = X509RevocationMode.NoCheck;
                own.ChainPolicy.VerificationFlags = X509VerificationFlags.AllowUnknownCertificateAuthority;
                own.ChainPolicy.ExtraStore.Add(trusted);
                if (presented != null)
                    foreach (X509ChainElement element in presented.ChainElements)
                        own.ChainPolicy.ExtraStore.Add(element.Certificate);
                try
                {
                    own.Build(leaf);
                }
                catch (Exception e) when (e is NotSupportedException || e is CryptographicException)
                {
                    return false;
                }
                X509ChainElementCollection elements = own.ChainElements;
                if (elements.Count == 0 || !elements[elements.Count - 1].Certificate.RawData.SequenceEqual(trusted.RawData))
                    return false;
                foreach (X509ChainStatus status in own.ChainStatus)
                    if (status.Status != X509ChainStatusFlags.UntrustedRoot && status.Status != X509ChainStatusFlags.NoError)
                        return false;
                return true;
            }
        }
    }
}
