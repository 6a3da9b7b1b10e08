// GUI contents: control-id hints from the text, the shared temporaries and the copy constructor.
using System;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    [TestFixture]
    public class GUIContentTests
    {
        [Test]
        public void HintsFollowTheTextOnly()
        {
            GUIContent empty = new GUIContent("");
            GUIContent none = new GUIContent();
            none.TextSetter(null);
            Assert.AreEqual(0, empty.HashForId());
            Assert.AreEqual(0, none.HashForId());
            Texture image = new Texture2D(2, 2);
            GUIContent withImage = GUIContent.TempTextImage("OK", image);
            Assert.AreEqual(new GUIContent("OK").HashForId(), withImage.HashForId());
            Assert.AreEqual(unchecked("OK".GetHashCode() * 37), withImage.HashForId());
            Assert.AreNotEqual(new GUIContent("Cancel").HashForId(), withImage.HashForId());
        }

        [Test]
        public void TemporariesKeepWhatOnlyOtherCallsSet()
        {
            GUIContent text = GUIContent.TempText("a");
            Assert.AreSame(text, GUIContent.TempText("b"));
            Assert.AreEqual("b", text.TextGetter());
            GUIContent image = GUIContent.TempImage(null);
            image.TextSetter("left over");
            Texture texture = new Texture2D(2, 2);
            Assert.AreEqual("left over", GUIContent.TempImage(texture).TextGetter(), "the image temporary keeps its text");
            Assert.AreSame(texture, image.ImageGetter());
            Assert.AreNotSame(text, image);
            Assert.AreNotSame(GUIContent.none, text);

            GUIContent[] contents = GUIContent.TempTextArray(new string[] { "x", "y" });
            Assert.AreEqual("y", contents[1].TextGetter());
            Assert.AreNotSame(contents[0], GUIContent.TempTextArray(new string[] { "x" })[0], "arrays are new every call");
            Assert.Throws<NullReferenceException>(() => GUIContent.TempImageArray(null));
        }

        [Test]
        public void ACopyTakesAllThreeFieldsAndANullSourceFails()
        {
            Texture texture = new Texture2D(2, 2);
            GUIContent copy = new GUIContent(GUIContent.TempTextImage("copied", texture));
            Assert.AreEqual("copied", copy.TextGetter());
            Assert.AreSame(texture, copy.ImageGetter());
            Assert.Throws<NullReferenceException>(() => new GUIContent((GUIContent)null));
        }
    }
}
