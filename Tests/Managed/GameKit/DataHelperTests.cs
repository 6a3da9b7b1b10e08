using GameScripts.Assets;
using GameScripts.Helpers;
using NUnit.Framework;

namespace GameKitTests
{
    [TestFixture]
    public class DataHelperTests
    {
        [TestCase(0)]
        [TestCase(1)]
        [TestCase(-1)]
        [TestCase(0x00010002)]
        [TestCase(int.MaxValue)]
        [TestCase(int.MinValue)]
        public void AScrambledIntegerReadsBackAndIsNotStoredAsItIs(int value)
        {
            IntegerEncrypt_kx holder = IntegerEncrypt_kx.FromInt(value);
            Assert.AreEqual(value, IntegerEncrypt_kx.ToInt(holder));
            Assert.AreNotEqual((uint)value, holder.word);
        }

        [Test]
        public void AStoredValueChangesThroughFromInt()
        {
            IntegerEncrypt_kx gold = IntegerEncrypt_kx.FromInt(500);
            gold = IntegerEncrypt_kx.FromInt(IntegerEncrypt_kx.ToInt(gold) - 120);
            Assert.AreEqual(380, IntegerEncrypt_kx.ToInt(gold));
            Assert.AreNotEqual(0, IntegerEncrypt_kx.ToInt(default(IntegerEncrypt_kx)), "an all-zero holder is not 0");
        }

        [Test]
        public void MathUtilClampsShiftsAndMasks()
        {
            Assert.AreEqual(2, MathUtil.Bit(33));
            Assert.AreEqual(1, MathUtil.Bit(0));
            Assert.AreEqual(int.MinValue, MathUtil.Bit(-1));
            Assert.AreEqual(0x0F00, MathUtil.Mask(0x0FF0, 0xFF00));
            Assert.AreEqual(1f, MathUtil.Clamp(0.5f, 1f, 2f));
            Assert.AreEqual(2f, MathUtil.Clamp(7f, 1f, 2f));
            Assert.AreEqual(1.5f, MathUtil.Clamp(1.5f, 1f, 2f));
        }

        [TestCase("Assets\\UI\\Panel.PNG", "assets/ui/panel.png", "Assets/UI/Panel.PNG")]
        [TestCase("plain", "plain", "plain")]
        public void NormalisingLowersAndTurnsBackSlashes(string path, string normalized, string forward)
        {
            Assert.AreEqual(normalized, PathUtil.Normalize(path));
            Assert.AreEqual(forward, PathUtil.ForwardSlashes(path));
        }

        [TestCase("Assets\\UI\\Panel.prefab", "assets/", true, "ui/panel.prefab")]
        [TestCase("Assets\\UI\\Panel.prefab", "ASSETS/", false, "ui/panel")]
        [TestCase("Assets/Panel.prefab", "assets/", false, "panel")]
        [TestCase("Other/Icon.png", "assets/", true, "other/icon.png")]
        [TestCase("Other/Icon.png", "assets/", false, "other/icon")]
        public void RelativePathsCutTheBaseAndMayDropTheExtension(string path, string basePath, bool keepExtension, string relative)
        {
            Assert.AreEqual(relative, PathUtil.RelativePath(path, basePath, keepExtension));
        }

        [Test]
        public void PathsStartAndJoinNormalised()
        {
            Assert.IsTrue(PathUtil.StartsWithPath("Assets\\UI\\x.png", "assets/ui"));
            Assert.IsFalse(PathUtil.StartsWithPath("Other/x.png", "assets"));
            Assert.AreEqual("", PathUtil.JoinPath(null));
            Assert.AreEqual("", PathUtil.JoinPath());
            Assert.AreEqual("ui/sub/panel", PathUtil.JoinPath("UI", "", "Sub", "Panel"));
        }
    }
}
