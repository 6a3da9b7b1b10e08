// TarnuEngine.AnimationCurve from scripts: construction, evaluation, editing, wrap modes, index
// and record checks, and the release of curves the collector finalizes.
using System;
using System.Runtime.Serialization;
using NUnit.Framework;
using TarnuEngine;

namespace AnimationTests
{
    [TestFixture]
    public class AnimationCurveTests
    {
        [Test]
        public void ANewCurveIsEmptyClampedAndZero()
        {
            var curve = new AnimationCurve();
            Assert.AreEqual(0, curve.length);
            Assert.AreEqual(8, curve.preWrapMode);
            Assert.AreEqual(8, curve.postWrapMode);
            Assert.AreEqual(0.0f, curve.Evaluate(3.0f));
        }

        [Test]
        public void StraightLineAndFlatEndsBuildTwoKeyCurves()
        {
            var line = AnimationCurve.StraightLine(0, 1, 2, 5);
            Assert.AreEqual(2, line.length);
            Assert.AreEqual(2.0f, line.KeyAt(0).OutSlopeGetter());
            Assert.AreEqual(2.0f, line.KeyAt(1).InSlopeGetter());
            Assert.AreEqual(3.0f, line.Evaluate(1.0f), 1e-5f);

            var ease = AnimationCurve.FlatEnds(0, 1, 2, 5);
            Assert.AreEqual(0.0f, ease.KeyAt(0).OutSlopeGetter());
            Assert.AreEqual(3.0f, ease.Evaluate(1.0f), 1e-5f);
            Assert.Less(ease.Evaluate(0.25f), line.Evaluate(0.25f));

            var vertical = AnimationCurve.StraightLine(1, 1, 1, 2);
            Assert.AreEqual(2, vertical.length);
            Assert.IsTrue(float.IsInfinity(vertical.KeyAt(0).OutSlopeGetter()));
        }

        [Test]
        public void KeysGetterReturnsSortedCopies()
        {
            var curve = new AnimationCurve(new Keyframe(3, 30), new Keyframe(2, 20), new Keyframe(1, 10));
            Keyframe[] keys = curve.KeysGetter();
            Assert.AreEqual(new[] { 1.0f, 2.0f, 3.0f }, Array.ConvertAll(keys, k => k.TimeGetter()));
            keys[0] = new Keyframe(0, 99);
            Assert.AreEqual(1.0f, curve.KeyAt(0).TimeGetter(), "changing the copy leaves the curve");
            curve.KeysSetter(keys);
            Assert.AreEqual(99.0f, curve.KeyAt(0).ValueGetter());
        }

        [Test]
        public void EditingKeys()
        {
            var curve = new AnimationCurve();
            Assert.AreEqual(0, curve.AddKey(1, 1));
            Assert.AreEqual(-1, curve.AddKey(1, 5));
            Assert.AreEqual(-1, curve.AddKey(new Keyframe(1, 7, 0, 0)));
            Assert.AreEqual(1, curve.AddKey(new Keyframe(2, 3, 4, 5)));
            Assert.AreEqual(4.0f, curve.KeyAt(1).InSlopeGetter(), "a whole key keeps its slopes");
            Assert.AreEqual(0, curve.AddKey(0, 0));
            Assert.AreEqual(1, curve.MoveKey(0, new Keyframe(1.5f, 2)));
            curve.SmoothTangents(1, 0);
            curve.RemoveKey(2);
            Assert.AreEqual(2, curve.length);
            Assert.AreEqual(1.5f, curve.KeyAt(1).TimeGetter());
        }

        [Test]
        public void WrapModesReadBackInScriptNumbers()
        {
            var curve = new AnimationCurve(new Keyframe(0, 0, 1, 1), new Keyframe(1, 1, 1, 1));
            int[,] cases = { { 1, 8 }, { 2, 2 }, { 4, 4 }, { 8, 8 }, { 0, 8 } };
            for (int i = 0; i < cases.GetLength(0); ++i)
            {
                curve.preWrapMode = cases[i, 0];
                curve.postWrapMode = cases[i, 0];
                Assert.AreEqual(cases[i, 1], curve.preWrapMode);
                Assert.AreEqual(cases[i, 1], curve.postWrapMode);
            }
            curve.postWrapMode = 4;
            Assert.AreEqual(0.75f, curve.Evaluate(1.25f), 1e-5f);
            curve.postWrapMode = 2;
            Assert.AreEqual(0.25f, curve.Evaluate(1.25f), 1e-5f);
        }

        [Test]
        public void IndexChecksComeBeforeTheRecordCheck()
        {
            var curve = new AnimationCurve(new Keyframe(0, 0));
            Assert.Throws<IndexOutOfRangeException>(() => curve.KeyAt(1));
            Assert.Throws<IndexOutOfRangeException>(() => curve.RemoveKey(-1));
            Assert.Throws<IndexOutOfRangeException>(() => curve.MoveKey(5, new Keyframe(1, 1)));
            Assert.Throws<IndexOutOfRangeException>(() => curve.SmoothTangents(1, 0));

            var hollow = (AnimationCurve)FormatterServices.GetUninitializedObject(typeof(AnimationCurve));
            Assert.Throws<IndexOutOfRangeException>(() => hollow.RemoveKey(-1));
            Assert.Throws<NullReferenceException>(() => hollow.RemoveKey(0));
            Assert.Throws<NullReferenceException>(() => hollow.Evaluate(0));
            Assert.Throws<NullReferenceException>(() => { int n = hollow.length; });
            AnimationCurve none = null;
            Assert.Throws<NullReferenceException>(() => none.Evaluate(0));
        }

        [Test]
        public void FinalizedCurvesAreReleased()
        {
            for (int round = 0; round < 3; ++round)
            {
                for (int i = 0; i < 2000; ++i)
                    new AnimationCurve(new Keyframe(i, i), new Keyframe(i + 1, i));
                GC.Collect();
                GC.WaitForPendingFinalizers();
            }
            var survivor = AnimationCurve.StraightLine(0, 0, 1, 1);
            Assert.AreEqual(0.5f, survivor.Evaluate(0.5f), 1e-5f);
        }
    }
}
