// The four settings texts read from the text-asset resources of the sample data folder, and the
// defaults a missing text gives.
using System;
using System.Linq;
using GameScripts;
using GameScripts.Config;
using GameScripts.Net;
using NUnit.Framework;
using TarnuEngine;

namespace GameNetTests
{
    [TestFixture]
    public class SettingsLoadingTests
    {
        readonly LogRecorder log = new LogRecorder();

        [SetUp] public void Listen() { log.Start(); }
        [TearDown] public void StopListening() { log.Stop(); }

        [Test]
        public void LoadConfigsReadsTheFourTextsAndUnloadsThem()
        {
            AccountSettings.AccountKey = "secret-key";
            AccountSettings.LoadConfigs();

            CollectionAssert.AreEqual(new[] { 1, 1, 0 }, new[] { ResourceModeConfig.ResourceMode, ResourceModeConfig.BundleMode, ResourceModeConfig.LineIndex });
            ClientConfig client = Singleton<ClientConfig>.instance;
            Assert.AreEqual(int.MaxValue, client.setting01);
            Assert.AreEqual("1,2,3", client.setting22);
            Assert.AreEqual("sample", ClientConfig.Setting27);
            CollectionAssert.AreEqual(Enumerable.Repeat(1f, ClientConfig.FactorCount).ToArray(), client.factors);
            Assert.AreEqual(1001, ClientConfig.GetInt("setting04"), "queries by key use the loaded text");
            Assert.AreEqual("127.0.0.1", ServerAddressConfig.LoginHost);
            Assert.AreEqual(8080, ServerAddressConfig.LoginPort);
            Assert.AreEqual("Checking", LoaderTextConfig.LoaderText01);
            Assert.AreEqual("Ready", LoaderTextConfig.LoaderText18);

            string[] loadedTexts = Resources.FindObjectsOfTypeAll(typeof(TextAsset)).Select(o => o.name).ToArray();
            CollectionAssert.IsEmpty(loadedTexts.Intersect(new[] { "resourcemode", "clientconfig", "serveraddress", "loadertext" }));
            CollectionAssert.IsEmpty(log.messages);
            StringAssert.DoesNotContain("secret-key", Singleton<AccountSettings>.instance.ToString());
        }

        [Test]
        public void AMissingTextLeavesNoTableAndGivesTheFileDefaults()
        {
            var missing = new KeyValueConfig("config/missing", true);
            Assert.IsNull(missing.text);
            CollectionAssert.IsEmpty(missing.table);
            Assert.IsNull(missing.GetIntArray("setting22"));

            var client = new ClientConfig();
            client.Load("config/missing");
            CollectionAssert.AreEqual(new[] { 20, 20, 20 }, new[] { client.setting24, client.setting25, client.setting26 });
            Assert.AreEqual(10, client.setting07, "the file default, not the initial value");
            Assert.AreEqual(0f, ClientConfig.GetFactor(9));
            Assert.AreEqual(0f, ClientConfig.GetFactor(-1));

            var address = new ServerAddressConfig();
            address.Load("CONFIG/SERVERADDRESS");
            Assert.AreEqual("127.0.0.1", address.loginHost, "resource paths compare in lower case");
            address.Load("config/missing");
            Assert.AreEqual(ServerAddressConfig.DefaultLoginPort, address.loginPort);
            CollectionAssert.IsEmpty(log.messages);
        }

        [Test]
        public void WithoutTheResourcesFlagTheTextComesThroughTheAssetSource()
        {
            var modes = Singleton<ResourceModeConfig>.instance;
            modes.resourceMode = AssetSource.FromResources;
            Assert.AreEqual(1001, new KeyValueConfig(AccountSettings.ClientConfigPath, false).GetInt("setting04", 0));
            modes.resourceMode = AssetSource.FromBundle;
            Assert.IsNull(new KeyValueConfig(AccountSettings.ClientConfigPath, false).text, "no bundle was handed to the source");
        }
    }
}
