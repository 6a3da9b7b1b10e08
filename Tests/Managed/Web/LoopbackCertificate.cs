// A self-signed certificate for 127.0.0.1, made once per test process, for LoopbackServer's HTTPS:
// its PEM file is named by TARNU_HTTP_CA_FILE, which the engine's downloads then trust (their
// verification stays on). Each caller gets its own instance, so no two servers' threads share one
// key object.
using System;
using System.IO;
using System.Security.Cryptography;
using System.Security.Cryptography.X509Certificates;
using Mono.Security.X509;
using Mono.Security.X509.Extensions;

namespace WebTests
{
    static class LoopbackCertificate
    {
        public const string CertificateVariable = "TARNU_HTTP_CA_FILE";
        static byte[] pkcs12;

        public static X509Certificate2 Get()
        {
            if (pkcs12 != null)
                return new X509Certificate2(pkcs12, "test");
            var key = new RSACryptoServiceProvider(2048);
            var builder = new X509CertificateBuilder(3)
            {
                SerialNumber = PositiveMinimalSerial(),
                IssuerName = "CN=127.0.0.1",
                SubjectName = "CN=127.0.0.1",
                NotBefore = DateTime.UtcNow.AddDays(-1),
                NotAfter = DateTime.UtcNow.AddDays(7),
                SubjectPublicKey = key,
            };
            builder.Extensions.Add(new SubjectAltNameExtension(null, new[] { "localhost" }, new[] { "127.0.0.1" }, null));
            builder.Extensions.Add(new BasicConstraintsExtension { CertificateAuthority = true });
            byte[] der = builder.Sign(key);
            var bag = new PKCS12 { Password = "test" };
            bag.AddCertificate(new Mono.Security.X509.X509Certificate(der));
            bag.AddPkcs8ShroudedKeyBag(key);
            string pem = Path.Combine(Path.GetTempPath(), "tarnu-loopback-" + Guid.NewGuid().ToString("N") + ".pem");
            File.WriteAllText(pem, "-----BEGIN CERTIFICATE-----\n" + Convert.ToBase64String(der, Base64FormattingOptions.InsertLineBreaks) +
                                   "\n-----END CERTIFICATE-----\n");
            Environment.SetEnvironmentVariable(CertificateVariable, pem);
            AppDomain.CurrentDomain.ProcessExit += (sender, e) => File.Delete(pem);
            pkcs12 = bag.GetBytes();
            return new X509Certificate2(pkcs12, "test");
        }

        // A serial that encodes as a positive, minimal DER integer in either byte order: OpenSSL
        // refuses the whole CA file when a random serial starts with a redundant zero byte.
        static byte[] PositiveMinimalSerial()
        {
            byte[] serial = Guid.NewGuid().ToByteArray();
            serial[0] = (byte)(1 + serial[0] % 0x7F);
            serial[serial.Length - 1] = (byte)(1 + serial[serial.Length - 1] % 0x7F);
            return serial;
        }
    }
}
