// Where the client connects: the sign-in server (the gateway) from the settings text, the game
// server that the gateway assigns later, and the server the player picked from the server list.
using System.Globalization;
using TarnuEngine;

namespace GameScripts.Config
{
    public class ServerAddressConfig
    {
        public const string DefaultLoginHost = "127.0.0.1";
        public const ushort DefaultLoginPort = 8080;

        public string loginHost;
        public string gameHost;
        public string serverText;
        public ushort loginPort;
        public ushort gamePort;
        public int serverValue;
        public string selectedHost;
        public ushort selectedPort;
        // TLS for the game's link ("tls = 1"), trusting the system store or the certificate file
        // "tlsCertificate" names; without it, plain frames go to loopback addresses only.
        public bool tls;
        public string tlsCertificate;

        static ServerAddressConfig Self { get { return Singleton<ServerAddressConfig>.instance; } }

        // The settings text at the engine resource path; a missing one gives every file default.
        public void Load(string path) { Load(new KeyValueConfig(path, true)); }

        // A port outside 1..65535 keeps the default port, with a warning.
        public void Load(KeyValueConfig config)
        {
            loginHost = config.GetString("loginHost", DefaultLoginHost);
            int port = config.GetInt("loginPort", DefaultLoginPort);
            if (port < 1 || port > ushort.MaxValue)
            {
                Debug.LogWarningMessage("Setting loginPort: " + port.ToString(CultureInfo.InvariantCulture) + " is no port; using "
                                        + DefaultLoginPort.ToString(CultureInfo.InvariantCulture));
                port = DefaultLoginPort;
            }
            loginPort = (ushort)port;
            tls = config.GetInt("tls", 0) != 0;
            tlsCertificate = config.GetString("tlsCertificate", "");
        }

        public static NetTlsSettings TlsSettings() { return new NetTlsSettings(Self.tls, Self.tlsCertificate); }

        public static string LoginHost { get { return Self.loginHost; } set { Self.loginHost = value; } }
        public static ushort LoginPort { get { return Self.loginPort; } set { Self.loginPort = value; } }
        public static string GameHost { get { return Self.gameHost; } set { Self.gameHost = value; } }
        public static ushort GamePort { get { return Self.gamePort; } set { Self.gamePort = value; } }
        public static string ServerText { get { return Self.serverText; } set { Self.serverText = value; } }
        public static int ServerValue { get { return Self.serverValue; } set { Self.serverValue = value; } }
        // The selected-server record (SelectedServer): its host and port.
        public static string SelectedHost { get { return Self.selectedHost; } set { Self.selectedHost = value; } }
        public static ushort SelectedPort { get { return Self.selectedPort; } set { Self.selectedPort = value; } }
    }
}
