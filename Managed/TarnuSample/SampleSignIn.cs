// The sign-in level's script, standing in for the game's sign-in screen: it makes the sign-in
// server the server to connect to (no server has been picked before the first sign-in) and opens
// the channel's sign-in, whose result reaches "Global" as a script message.
using System.Runtime.InteropServices;
using GameScripts.Net;
using TarnuEngine;

public class SampleSignIn : MonoBehaviour
{
    [DllImport("__Internal")] static extern void PelloraSDKInit();

    void Start()
    {
        if (string.IsNullOrEmpty(ServerAddressConfig.GameHost))
        {
            ServerAddressConfig.GameHost = ServerAddressConfig.LoginHost;
            ServerAddressConfig.GamePort = ServerAddressConfig.LoginPort;
        }
        PelloraSDKInit();
    }
}
