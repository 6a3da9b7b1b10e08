// The certificate and key files for 127.0.0.1 that LoopbackServer's TLS front serves, made once per
// test process by the front program itself (tarnu-tls-front, named by TARNU_TLS_FRONT). The
// certificate file is named by TARNU_HTTP_CA_FILE, which the engine's downloads then trust (their
// verification stays on).
using System;
using System.Diagnostics;
using System.IO;

namespace WebTests
{
    sealed class LoopbackCertificate
    {
        public const string CertificateVariable = "TARNU_HTTP_CA_FILE";
        public const string FrontVariable = "TARNU_TLS_FRONT";
        static LoopbackCertificate made;

        public readonly string certificateFile;
        public readonly string keyFile;

        LoopbackCertificate(string folder)
        {
            certificateFile = Path.Combine(folder, "loopback.crt");
            keyFile = Path.Combine(folder, "loopback.key");
        }

        // The front program; a test process without it cannot serve HTTPS.
        public static string FrontProgram()
        {
            string program = Environment.GetEnvironmentVariable(FrontVariable);
            if (string.IsNullOrEmpty(program) || !File.Exists(program))
                throw new InvalidOperationException(FrontVariable + " does not name the TLS front program: '" + program + "'");
            return program;
        }

        public static LoopbackCertificate Get()
        {
            if (made != null)
                return made;
            string folder = Path.Combine(Path.GetTempPath(), "tarnu-loopback-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(folder);
            var files = new LoopbackCertificate(folder);
            var start = new ProcessStartInfo(FrontProgram(), "--make-certificate \"" + files.certificateFile + "\" \"" + files.keyFile + "\"")
            {
                UseShellExecute = false,
                RedirectStandardError = true,
            };
            using (Process maker = Process.Start(start))
            {
                string complaint = maker.StandardError.ReadToEnd();
                maker.WaitForExit();
                if (maker.ExitCode != 0)
                    throw new InvalidOperationException("the TLS front made no certificate: " + complaint);
            }
            Environment.SetEnvironmentVariable(CertificateVariable, files.certificateFile);
            AppDomain.CurrentDomain.ProcessExit += (sender, e) => Directory.Delete(folder, true);
            made = files;
            return made;
        }
    }
}
