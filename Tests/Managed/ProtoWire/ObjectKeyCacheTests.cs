using System;
using System.Collections.Generic;
using NUnit.Framework;
using ProtoWire;

namespace ProtoWire.Tests
{
    [TestFixture]
    public class ObjectKeyCacheTests
    {
        [Test]
        public void WritingSideKeysObjectsByIdentityAndTextsByValue()
        {
            var cache = new ObjectKeyCache();
            var root = new object();
            cache.BindObjectToKey(0, root);
            bool existing;
            Assert.AreEqual(0, cache.AssignObjectKey(root, out existing));
            Assert.IsTrue(existing);

            var list = new List<int> { 1 };
            var equalList = new List<int> { 1 };
            Assert.AreEqual(1, cache.AssignObjectKey(list, out existing));
            Assert.IsFalse(existing);
            Assert.AreEqual(1, cache.AssignObjectKey(list, out existing));
            Assert.IsTrue(existing);
            Assert.AreEqual(2, cache.AssignObjectKey(equalList, out existing), "equal but distinct lists get two keys");

            Assert.AreEqual(3, cache.AssignObjectKey(new string('t', 3), out existing));
            Assert.AreEqual(3, cache.AssignObjectKey(new string('t', 3), out existing), "equal texts share a key");
            Assert.IsTrue(existing);
            Assert.AreSame(equalList, cache.ObjectOfKey(2));
            Assert.Throws<ArgumentNullException>(() => cache.AssignObjectKey(null, out existing));
        }

        [Test]
        public void ReadingSideBindsByKeyAndRefusesMismatches()
        {
            var cache = new ObjectKeyCache();
            Assert.Throws<ContractException>(() => cache.ObjectOfKey(0), "no root yet");
            Assert.Throws<ContractException>(() => cache.BindObjectToKey(2, "x"), "key mismatch on an empty list");

            cache = new ObjectKeyCache();
            object x = new object(), y = new object();
            cache.BindObjectToKey(1, x);
            cache.BindObjectToKey(2, y);
            cache.BindObjectToKey(1, x);
            Assert.Throws<ContractException>(() => cache.BindObjectToKey(1, y), "a key cannot change its object");
            Assert.Throws<ContractException>(() => cache.ObjectOfKey(3));
            Assert.AreSame(y, cache.ObjectOfKey(2));

            cache.NoteRootObject(x);
            cache.NoteRootObject(y);
            Assert.AreSame(x, cache.ObjectOfKey(0), "only the first root is noted");
            Assert.Throws<ContractException>(() => cache.BindObjectToKey(0, y));
            Assert.Throws<ArgumentNullException>(() => cache.BindObjectToKey(0, null));
        }
    }
}
