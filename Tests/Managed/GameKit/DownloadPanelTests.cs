using System;
using System.IO;
using System.Net;
using System.Net.NetworkInformation;
using System.Net.Sockets;
using System.Threading;
using GameScripts.Assets;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using WebTests;

namespace GameKitTests
{
    [TestFixture]
    public class DownloadPanelTests
    {
        KitStorage storage;
        GameObject holder;
        UIDownloadPanel panel;

        [SetUp]
        public void MakePanel()
        {
            storage = new KitStorage();
            Directory.CreateDirectory(storage.root);
            holder = new GameObject("download panel");
            panel = holder.AddComponentOfType<UIDownloadPanel>();
            panel.label = new GameObject("label").AddComponentOfType<UITextWidget>();
            panel.progressBar = new GameObject("bar").AddComponentOfType<UIValueSlider>();
        }

        [TearDown]
        public void DestroyPanel()
        {
            TarnuEngine.Object.DestroyImmediateDefault(panel.label.GameObjectGetter());
            TarnuEngine.Object.DestroyImmediateDefault(panel.progressBar.GameObjectGetter());
            TarnuEngine.Object.DestroyImmediateDefault(holder);
            storage.Dispose();
        }

        string Target { get { return storage.PathOf(UIDownloadPanel.FixedFileName); } }

        static byte[] Body(int length)
        {
            var body = new byte[length];
            for (int i = 0; i < length; i++)
                body[i] = (byte)(i * 7);
            return body;
        }

        [Test]
        public void HalfTheFileShowsFiftyPercentAndTheFinishedFileGetsItsName()
        {
            byte[] body = Body(100000);
            byte[] response = LoopbackServer.Response("200 OK", "", body);
            int half = response.Length - body.Length / 2;
            byte[] first = new byte[half], second = new byte[response.Length - half];
            Array.Copy(response, first, half);
            Array.Copy(response, half, second, 0, second.Length);
            using (var gate = new ManualResetEventSlim(false))
            using (var server = new LoopbackServer(request => new[] { first, second }) { Gate = gate })
            {
                panel.downloadAddress = server.Url("/file");
                panel.StartDownload("https://files.example/");
                string halfText = UIDownloadPanel.ProgressPrefix + "50" + UIDownloadPanel.ProgressSuffix;
                Assert.IsTrue(EngineFrames.RunUntil(() => panel.label.GetText() == halfText), panel.label.GetText());
                Assert.AreEqual(0.5f, panel.progressBar.Value, 1e-6f);
                Assert.IsFalse(File.Exists(Target), "the partial file has its temporary name");
                gate.Set();
                Assert.IsTrue(EngineFrames.RunUntil(() => panel.label.GetText() == UIDownloadPanel.CompletionText), panel.label.GetText());
                CollectionAssert.AreEqual(body, File.ReadAllBytes(Target));
                Assert.IsFalse(File.Exists(Target + UIDownloadPanel.TemporarySuffix));
                Assert.IsNull(panel.webClient, "disposed on completion");
            }
        }

        [Test]
        public void AnAddressNeitherHttpsNorOnThisMachineIsNotFetched()
        {
            foreach (string address in new[] { "http://192.0.2.1/file", "ftp://127.0.0.1/file", "file:///etc/hostname", "" })
            {
                panel.label.SetText("");
                panel.downloadAddress = address;
                panel.StartDownload("https://files.example/");
                Assert.IsNull(panel.webClient, address);
                StringAssert.StartsWith(UIDownloadPanel.FailureText, panel.label.GetText(), address);
                Assert.IsFalse(File.Exists(Target + UIDownloadPanel.TemporarySuffix), address);
            }
        }

        // The runtime's client follows any redirect: one from this machine to a plain address elsewhere
        // (this machine's own outside address stands for it) keeps nothing.
        [Test]
        public void ARedirectToAPlainAddressElsewhereKeepsNothing()
        {
            IPAddress outside = OutsideAddress();
            if (outside == null)
                Assert.Ignore("this machine has no address outside loopback");
            var target = new TcpListener(outside, 0);
            target.Start();
            var serving = new Thread(() => ServeOnce(target, LoopbackServer.Response("200 OK", "", Body(10)))) { IsBackground = true };
            serving.Start();
            string elsewhere = "http://" + outside + ":" + ((IPEndPoint)target.LocalEndpoint).Port + "/file";
            try
            {
                using (var server = new LoopbackServer(request => new[] { LoopbackServer.Response("302 Found", "Location: " + elsewhere + "\r\n", new byte[0]) }))
                {
                    panel.downloadAddress = server.Url("/file");
                    panel.StartDownload("https://files.example/");
                    Assert.IsTrue(EngineFrames.RunUntil(() => panel.webClient == null), panel.label.GetText());
                    StringAssert.StartsWith(UIDownloadPanel.FailureText, panel.label.GetText());
                    Assert.IsFalse(File.Exists(Target));
                    Assert.IsFalse(File.Exists(Target + UIDownloadPanel.TemporarySuffix));
                }
            }
            finally
            {
                target.Stop();
                serving.Join(2000);
            }
        }

        static IPAddress OutsideAddress()
        {
            foreach (NetworkInterface nic in NetworkInterface.GetAllNetworkInterfaces())
                foreach (UnicastIPAddressInformation unicast in nic.GetIPProperties().UnicastAddresses)
                    if (unicast.Address.AddressFamily == AddressFamily.InterNetwork && !IPAddress.IsLoopback(unicast.Address))
                        return unicast.Address;
            return null;
        }

        static void ServeOnce(TcpListener listener, byte[] reply)
        {
            try
            {
                using (TcpClient client = listener.AcceptTcpClient())
                {
                    NetworkStream stream = client.GetStream();
                    stream.Read(new byte[4096], 0, 4096);
                    stream.Write(reply, 0, reply.Length);
                }
            }
            catch (Exception e) when (e is SocketException || e is IOException || e is ObjectDisposedException)
            {
            }
        }

        [Test]
        public void AMissingFileKeepsNothingAndShowsTheFailure()
        {
            using (var server = new LoopbackServer(request => new[] { LoopbackServer.Response("404 Not Found", "", Body(10)) }))
            {
                panel.downloadAddress = server.Url("/missing");
                panel.StartDownload("https://files.example/");
                Assert.IsTrue(EngineFrames.RunUntil(() => panel.webClient == null));
                StringAssert.StartsWith(UIDownloadPanel.FailureText, panel.label.GetText());
                Assert.IsFalse(File.Exists(Target));
                Assert.IsFalse(File.Exists(Target + UIDownloadPanel.TemporarySuffix));
            }
        }
    }
}
