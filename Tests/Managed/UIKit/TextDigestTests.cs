using System;
using System.Linq;
using System.Security.Cryptography;
using System.Text;
using NUnit.Framework;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class TextDigestTests
    {
        // The class library's MD5 over the characters taken as single bytes.
        static string LibraryDigest(string text)
        {
            byte[] bytes = text.Select(c => checked((byte)c)).ToArray();
            using (MD5 md5 = MD5.Create())
                return string.Concat(md5.ComputeHash(bytes).Select(b => b.ToString("x2")));
        }

        [TestCase("", "d41d8cd98f00b204e9800998ecf8427e")]
        [TestCase("a", "0cc175b9c0f1b6a831c399e269772661")]
        [TestCase("abc", "900150983cd24fb0d6963f7d28e17f72")]
        [TestCase("message digest", "f96b697d7cb7938d525a2f31aaf161d0")]
        [TestCase("abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b")]
        [TestCase("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f")]
        [TestCase("12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a")]
        public void TheRfcTextsGiveTheirPublishedDigests(string text, string digest)
        {
            Assert.AreEqual(digest, TextDigest.Md5Hex(text));
        }

        // 55 characters leave room for the padding byte and the length in one block, 56 do not;
        // 63, 64 and 65 cross the next boundary.
        [TestCase(55)]
        [TestCase(56)]
        [TestCase(63)]
        [TestCase(64)]
        [TestCase(65)]
        [TestCase(119)]
        [TestCase(120)]
        public void LengthsAroundABlockEdgeMatchTheClassLibrary(int length)
        {
            string text = new string(Enumerable.Range(0, length).Select(i => (char)('a' + i % 26)).ToArray());
            Assert.AreEqual(LibraryDigest(text), TextDigest.Md5Hex(text));
        }

        [Test]
        public void CharactersUpTo255AreTheirLatin1Bytes()
        {
            var random = new Random(239);
            for (int round = 0; round < 20; round++)
            {
                string text = new string(Enumerable.Range(0, random.Next(0, 300)).Select(i => (char)random.Next(0, 256)).ToArray());
                Assert.AreEqual(LibraryDigest(text), TextDigest.Md5Hex(text), "round " + round);
            }
            string high = new string(Enumerable.Range(128, 128).Select(i => (char)i).ToArray());
            Assert.AreEqual(LibraryDigest(high), TextDigest.Md5Hex(high));
            Assert.AreEqual(LibraryDigest("caf\u00e9"), TextDigest.Md5Hex("caf\u00e9"));
        }

        [Test]
        public void ATextBeyondLatin1IsRefused()
        {
            string digest;
            Assert.IsFalse(TextDigest.TryMd5Hex("name\u4e2d", out digest));
            Assert.IsNull(digest);
            Assert.IsTrue(TextDigest.TryMd5Hex("name\u00ff", out digest));
            Assert.AreEqual(LibraryDigest("name\u00ff"), digest);

            ArgumentException refused = Assert.Throws<ArgumentException>(() => TextDigest.Md5Hex("ab\u0100"));
            StringAssert.Contains("U+0100 at position 2", refused.Message);
            Assert.Throws<ArgumentNullException>(() => TextDigest.Md5Hex(null));
            Assert.IsFalse(TextDigest.TryMd5Hex(null, out digest));
        }
    }
}
