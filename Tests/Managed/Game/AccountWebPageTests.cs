// The system settings' account page: channels 110 and 111 post the two stored values over https for
// a page token and open the configured host's page with the token alone; other channels open nothing.
using GameScripts.Net;
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Screens;
using GameScripts.Screens.Settings;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class AccountWebPageTests
    {
        [TestCase(110, true)]
        [TestCase(111, true)]
        [TestCase(20, false)]
        public void ThePageOpensWithAFetchedTokenOnly(int channel, bool opens)
        {
            var opened = new List<string>();
            var previous = PluginMgr.showWebView;
            PluginMgr.showWebView = (x, y, w, h, url) => opened.Add(url);
            PlayerPrefs.StoreString(SystemSettingsPanel.AccountPageFirstKey, "stored-user");
            PlayerPrefs.StoreString(SystemSettingsPanel.AccountPageSecondKey, "stored-session");
            try
            {
                using (var peer = new AccountServicePeer("token=pt1"))
                using (var road = new SignInBench("signInChannel", channel.ToString(), AccountWebPage.HostSetting, peer.Host,
                                                  PluginMgr.WebHostsSetting, "127.0.0.1"))
                {
                    var panel = road.bench.Child("system settings").AddComponentOfType<SystemSettingsPanel>();
                    panel.OpenAccountWebPage();
                    AccountRoad.RunUntil(() => opened.Count > 0);
                    ScriptedInput.Frames(5);
                    if (!opens)
                    {
                        Assert.AreEqual(0, peer.Requests.Length);
                        Assert.AreEqual(0, opened.Count);
                        return;
                    }
                    Assert.AreEqual("stored-user", AccountServicePeer.Field(peer.Forms[0], AccountWebPage.FirstField));
                    Assert.AreEqual("stored-session", AccountServicePeer.Field(peer.Forms[0], AccountWebPage.SecondField));
                    CollectionAssert.AreEqual(new[] { peer.Url(AccountWebPage.PagePath + "?token=pt1") }, opened);
                }
            }
            finally
            {
                PluginMgr.showWebView = previous;
                PlayerPrefs.DeleteKey(SystemSettingsPanel.AccountPageFirstKey);
                PlayerPrefs.DeleteKey(SystemSettingsPanel.AccountPageSecondKey);
            }
        }
    }
}
