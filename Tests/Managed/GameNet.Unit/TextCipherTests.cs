// The text scrambling that request 65658 carries: its output for known texts, with the built-in key
// and with the key of the client settings.
using GameScripts;
using GameScripts.Config;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetUnitTests
{
    [TestFixture]
    public class TextCipherTests
    {
        [TearDown] public void ForgetSettings() { Singleton<ClientConfig>.instance.config = null; }

        [TestCase("", "hello", "HAQeAho=", TestName = "TheBuiltInKeyWithoutTheSetting")]
        [TestCase("", "Grüße, Spieler 7", "MxOx0rayEUlYJwQIFwIQX1RS", TestName = "TheTextsUtf8Bytes")]
        [TestCase("textCipherKey=k", "hello", "Aw4HBwQ=", TestName = "TheKeyOfTheSettings")]
        [TestCase("textCipherKey=k", "", "", TestName = "TheEmptyText")]
        [TestCase("textCipherKey=", "hello", "HAQeAho=", TestName = "AnEmptyKeySettingTakesTheBuiltInKey")]
        public void TransformScramblesWithTheKey(string settings, string text, string scrambled)
        {
            Singleton<ClientConfig>.instance.Load(KeyValueConfigTests.Parsed(settings));
            Assert.AreEqual(scrambled, TextCipher.Transform(text));
        }

        [Test]
        public void ANullTextStaysNull() { Assert.IsNull(TextCipher.Transform(null)); }
    }
}
