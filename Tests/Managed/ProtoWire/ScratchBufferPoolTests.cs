using System.Collections.Generic;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    [TestFixture]
    public class ScratchBufferPoolTests
    {
        [SetUp]
        public void EmptyPool() { ScratchBufferPool.Flush(); }

        [Test]
        public void ReleasedBuffersAreHandedOutAgain()
        {
            byte[] a = ScratchBufferPool.GetBuffer(), b = ScratchBufferPool.GetBuffer();
            Assert.AreNotSame(a, b);
            Assert.AreEqual(1024, a.Length);
            byte[] ra = a, rb = b;
            ScratchBufferPool.ReleaseBuffer(ref ra);
            ScratchBufferPool.ReleaseBuffer(ref rb);
            Assert.IsNull(ra);
            var again = new HashSet<byte[]> { ScratchBufferPool.GetBuffer(), ScratchBufferPool.GetBuffer() };
            Assert.IsTrue(again.SetEquals(new[] { a, b }));
        }

        [Test]
        public void OnlyStandardBuffersArePooledAndAtMostTwenty()
        {
            byte[] big = new byte[2048];
            ScratchBufferPool.ReleaseBuffer(ref big);
            Assert.IsNull(big, "the caller's reference is cleared");
            Assert.AreNotEqual(2048, ScratchBufferPool.GetBuffer().Length);

            ScratchBufferPool.Flush();
            var pooled = new List<byte[]>();
            for (int i = 0; i < 21; i++)
            {
                byte[] buffer = new byte[1024];
                pooled.Add(buffer);
                ScratchBufferPool.ReleaseBuffer(ref buffer);
            }
            var handedOut = new HashSet<byte[]>();
            for (int i = 0; i < 21; i++)
                handedOut.Add(ScratchBufferPool.GetBuffer());
            Assert.IsFalse(handedOut.Contains(pooled[20]), "the 21st release was dropped");
            Assert.IsTrue(handedOut.IsSupersetOf(pooled.GetRange(0, 20)));
        }

        [Test]
        public void ResizeDoublesOrFitsAndPoolsTheOldBuffer()
        {
            byte[] buffer = ScratchBufferPool.GetBuffer();
            byte[] old = buffer;
            for (int i = 0; i < 10; i++)
                buffer[100 + i] = (byte)(i + 1);
            ScratchBufferPool.ResizeAndFlushLeft(ref buffer, 1500, 100, 10);
            Assert.AreEqual(2048, buffer.Length);
            Assert.AreEqual(new byte[] { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 }, new List<byte>(buffer).GetRange(0, 11).ToArray());
            Assert.AreSame(old, ScratchBufferPool.GetBuffer(), "the old buffer went to the pool");

            byte[] small = new byte[1024];
            ScratchBufferPool.ResizeAndFlushLeft(ref small, 5000, 0, 0);
            Assert.AreEqual(5000, small.Length);
        }
    }
}
