// The sprite kit's draw-order arithmetic and bookkeeping without the engine: the int array pool,
// the layer registry, primitive storage and the draw-order keys.
using NUnit.Framework;
using SpriteAnim;

namespace SpriteAnimUnitTests
{
    [TestFixture]
    public class DrawOrderTests
    {
        // The pool is class-wide, so its cases run in one order in one test.
        [Test]
        public void PoolClassesAreSharedAndFoundInRegistrationOrder()
        {
            FixedIntArrayAllocator.RegisterGeometric(1, 8, 6, 2);
            FixedIntArrayAllocator.RegisterGeometric(1, 8, 6, 2);
            var lengths = new int[FixedIntArrayAllocator.ClassCount];
            for (int i = 0; i < lengths.Length; ++i)
                lengths[i] = FixedIntArrayAllocator.Class(i).length;
            CollectionAssert.AreEqual(new[] { 6, 12, 24, 48, 96, 192, 384, 768 }, lengths);

            FixedArrayInfo first = FixedIntArrayAllocator.Get(7);
            Assert.AreEqual(12, first.length);
            Assert.AreEqual(12, first.array.Length);
            first.array[0] = 42;
            Assert.AreSame(first.array, FixedIntArrayAllocator.Get(12).array);
            Assert.AreEqual(42, FixedIntArrayAllocator.Get(9).array[0]);

            FixedIntArrayAllocator.RegisterRange(3072, 3072, 1536);
            Assert.AreEqual(9, FixedIntArrayAllocator.ClassCount);
            Assert.IsNull(FixedIntArrayAllocator.Class(8).array);
            FixedIntArrayAllocator.RegisterRange(1536, 1536, 1536);
            Assert.AreEqual(9, FixedIntArrayAllocator.ClassCount, "1536 is served by 3072");
            Assert.AreEqual(3072, FixedIntArrayAllocator.Class(8).array.Length);

            FixedArrayInfo none = FixedIntArrayAllocator.Get(3073);
            Assert.AreEqual(0, none.length);
            Assert.IsNull(none.array);
        }

        static SpriteLayerMember Member()
        {
            return new SpriteLayerMember { count = new SpriteCountHolder() };
        }

        [Test]
        public void BucketsRemoveBySwappingWithTheLastAndIgnoreStaleIndexes()
        {
            var bucket = new SpriteLayerBucket(3);
            SpriteLayerMember a = Member(), b = Member(), c = Member();
            bucket.Add(a);
            bucket.Add(b);
            bucket.Add(c);
            bucket.Remove(b);
            Assert.AreEqual(2, bucket.MemberCount);
            Assert.AreSame(c, bucket.Member(1));
            Assert.AreEqual(1, c.bucketIndex);

            // b's index 1 now holds c; an index past the end holds nobody.
            bucket.Remove(b);
            b.bucketIndex = 7;
            bucket.Remove(b);
            Assert.AreEqual(2, bucket.MemberCount);
            Assert.AreSame(a, bucket.Member(0));
            Assert.AreSame(c, bucket.Member(1));
        }

        [Test]
        public void MembersMoveBetweenLayersAndAreDroppedByAReset()
        {
            SpriteLayerRegistry.Reset();
            SpriteLayerRegistry registry = SpriteLayerRegistry.Instance;
            for (int i = 0; i < SpriteLayerRegistry.LayerCount; ++i)
            {
                Assert.AreEqual(i, registry.LayerOrder[i]);
                Assert.AreEqual(i, registry.Bucket(i).layer);
            }
            SpriteLayerMember member = Member();
            member.Register(4);
            Assert.IsTrue(member.registered);
            Assert.IsTrue(member.InBucket);
            member.Register(9);
            Assert.AreEqual(0, registry.Bucket(4).MemberCount);
            Assert.AreSame(member, registry.Bucket(9).Member(0));
            Assert.AreEqual(9, member.layer);

            registry.LayerOrder[0] = 5;
            SpriteLayerRegistry.Reset();
            Assert.AreEqual(0, registry.LayerOrder[0]);
            Assert.AreEqual(0, registry.Bucket(9).MemberCount);
            Assert.IsTrue(member.registered, "a reset leaves the flags");
            Assert.IsFalse(member.InBucket);
            member.Register(9);
            Assert.AreSame(member, registry.Bucket(9).Member(0));
            member.Unregister();
            Assert.IsFalse(member.registered);
            Assert.AreEqual(0, registry.Bucket(9).MemberCount);
        }

        [Test]
        public void PrimitivesGrowToPowersOfTwoKeepingTheirQuads()
        {
            var primitive = new SpritePrimitive();
            Assert.IsTrue(primitive.visible);
            Assert.AreEqual(1, primitive.quadCapacity);
            Assert.AreEqual(4, primitive.vertices.Length);
            primitive.vertices[3] = new TarnuEngine.Vector3(1, 2, 3);
            primitive.Resize(3, true);
            Assert.AreEqual(4, primitive.quadCapacity);
            Assert.AreEqual(3, primitive.quadCount);
            Assert.AreEqual(16, primitive.colors.Length);
            Assert.AreEqual(2.0f, primitive.vertices[3].y);
            primitive.Resize(2, false);
            Assert.AreEqual(4, primitive.quadCapacity);
            Assert.AreEqual(2, primitive.quadCount);
        }

        const long Bit63 = long.MinValue;

        // template mode, depth sorted, layer, depth order, layer depth groups, owner id, sub-order,
        // texture id -> key, depth.
        public static readonly object[] KeyCases =
        {
            new object[] { -1, false, 0, 0, true, 0, 0u, 0u, 15L << 59, 0.0f },
            new object[] { 3, false, 0, 0, true, 0, 0u, 7u, 3L << 59 | 7L << 46, 0.0f },
            // Ids of 512 and more stay out of the mode bits.
            new object[] { 3, false, 0, 0, true, 0, 0u, 600u, 3L << 59 | 600L << 46, 0.0f },
            new object[] { 3, true, 17, 4, true, 5, 0u, 9u,
                           Bit63 | 14L << 59 | 507L << 50 | 5L << 23 | 3L << 13 | 63L << 17 | 9L, 64.5f },
            new object[] { 3, true, 17, 4, false, 5, 0u, 9u,
                           Bit63 | 15L << 59 | 507L << 50 | 5L << 23 | 3L << 13 | 63L << 17 | 9L, 0.5f },
            // Sub-orders clamp to 63, owner ids keep their low 27 bits, ids their low 13.
            new object[] { 2, true, 3, 84, true, 0x7FFFFFF + 2, 70u, 8193u,
                           Bit63 | 15L << 59 | 427L << 50 | 1L << 23 | 2L << 13 | 1L, 10.5f + 63.0f / 512.0f },
            new object[] { 2, true, 3, 84, true, 1, 2u, 1u,
                           Bit63 | 15L << 59 | 427L << 50 | 1L << 23 | 2L << 13 | 61L << 17 | 1L, 10.50390625f },
        };

        [TestCaseSource("KeyCases")]
        public void KeysAndDepths(int mode, bool depthSorted, int layer, int order, bool groups, int owner, uint subOrder,
                                  uint textureId, long key, float depth)
        {
            float depthBase;
            long rendererKey = SpriteDrawKey.RendererKey(mode, depthSorted, layer, order, groups, owner, out depthBase);
            Assert.AreEqual(key, SpriteDrawKey.QuadKey(rendererKey, depthSorted, subOrder, textureId));
            Assert.AreEqual(depth, SpriteDrawKey.QuadDepth(depthBase, subOrder));
        }

        [Test]
        public void FarQuadsSortFirstAndMixedTemplatesStayOrdered()
        {
            float unused;
            long far = SpriteDrawKey.QuadKey(SpriteDrawKey.RendererKey(3, true, 0, 10, true, 1, out unused), true, 0, 1);
            long near = SpriteDrawKey.QuadKey(SpriteDrawKey.RendererKey(3, true, 0, 2, true, 1, out unused), true, 0, 1);
            long plain = SpriteDrawKey.QuadKey(SpriteDrawKey.RendererKey(15, false, 0, 0, true, 1, out unused), false, 0, 8191);
            var a = new SpritePrimitive { key = far };
            var b = new SpritePrimitive { key = near };
            var c = new SpritePrimitive { key = plain };
            var list = new[] { c, b, a, c, b };
            System.Array.Sort(list, SpritePrimitiveComparer.Instance);
            CollectionAssert.AreEqual(new[] { a, b, b, c, c }, list);
            Assert.AreEqual(0, SpritePrimitiveComparer.Instance.Compare(c, c));
        }

        [Test]
        public void TheKeySortAgreesWithTheComparer()
        {
            var random = new System.Random(3);
            foreach (int n in new[] { 0, 1, 2, 17, 1000 })
            {
                var items = new SpritePrimitive[n];
                var keys = new long[n];
                for (int i = 0; i < n; ++i)
                {
                    // Few distinct keys, both signs: duplicates and the sign bit both matter.
                    long key = ((long)random.Next(40) << 57) + random.Next(3);
                    items[i] = new SpritePrimitive { key = key };
                    keys[i] = key;
                }
                var expected = (SpritePrimitive[])items.Clone();
                System.Array.Sort(expected, SpritePrimitiveComparer.Instance);
                SpriteKeySort.Sort(keys, items, n);
                for (int i = 0; i < n; ++i)
                {
                    Assert.AreEqual(expected[i].key, items[i].key, "n " + n + " at " + i);
                    Assert.AreEqual(items[i].key, keys[i]);
                }
            }
        }
    }
}
