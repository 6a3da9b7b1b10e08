using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Threading;
using NUnit.Framework;
using ProtoWire;
using ProtoWire.Meta;

namespace ProtoWire.Tests.Contracts
{
    [ContractDeclaration]
    public class Base { [MemberDeclaration(1)] public int A; }

    [ContractDeclaration]
    public class Derived : Base { [MemberDeclaration(1)] public int B; }

    public class Plain { public int A; }

    [ContractDeclaration]
    public struct Point2 { [MemberDeclaration(1)] public int X; }

    /// <summary>Discovery of this type fails: its derived type cannot be resolved.</summary>
    [ContractDeclaration, DerivedTypeDeclaration(5, "No.Such.Type")]
    public class Broken { [MemberDeclaration(1)] public int A; }

    [ContractDeclaration]
    public class Slow
    {
        public static ManualResetEventSlim Entered = new ManualResetEventSlim();
        public static ManualResetEventSlim Release = new ManualResetEventSlim();
        [MemberDeclaration(1)] public int A;
    }

    [ContractDeclaration]
    public class Target { [MemberDeclaration(1)] public int A; [MemberDeclaration(2)] public string B; }

    [ContractDeclaration]
    public class Source { [MemberDeclaration(1)] public int A; [MemberDeclaration(3)] public string C; }

    [TestFixture]
    public class RuntimeContractModelTests
    {
        [Test]
        public void KeysAreGivenInRegistrationOrderBasesFirst()
        {
            var model = ContractModel.CreateRuntimeModel();
            model[typeof(Base)].AddDerivedType(7, typeof(Derived));
            Assert.AreEqual(0, model.KeyOf(typeof(Base), false, false));
            Assert.AreEqual(1, model.KeyOf(typeof(Derived), false, false));
            Assert.AreEqual(0, model.KeyOf(typeof(Derived), false, true), "the root's key");

            var fresh = ContractModel.CreateRuntimeModel();
            Assert.AreEqual(1, fresh.KeyOf(typeof(Derived), false, false), "the base contract registers first");
            Assert.AreEqual(0, fresh.KeyOf(typeof(Base), false, false));

            var declared = ContractModel.CreateRuntimeModel();
            Assert.AreEqual(1, declared.KeyOf(typeof(Archer), false, false), "a derived type its base declares, asked for first");
            Assert.AreSame(declared[typeof(Archer)], declared[typeof(Unit)].DerivedTypes.Single().DerivedType);
            Assert.AreSame(declared[typeof(Unit)], declared[typeof(Archer)].BaseContract);
        }

        [Test]
        public void TypesWithoutDeclarationsAreNotContracts()
        {
            var model = ContractModel.CreateRuntimeModel();
            Assert.AreEqual(-1, model.KeyOf(typeof(Plain), false, false));
            Assert.Throws<InvalidOperationException>(() => model.KeyOf(typeof(Plain), true, false));
            int mode = model.KeyOf(typeof(Mode), false, false);
            Assert.GreaterOrEqual(mode, 0, "an enumeration needs no declaration");
            Assert.AreSame(model[typeof(Mode)], model.RegisterType(typeof(Mode), true), "an existing contract is returned");
            Assert.Throws<ArgumentOutOfRangeException>(() => model.MetadataTimeoutMilliseconds = 0);
        }

        [Test]
        public void ValueTypeMessagesAreCreatedWhenMissing()
        {
            var model = ContractModel.CreateRuntimeModel();
            var point = (Point2)model.ReadMessage(new MemoryStream(Bytes.Hex("08 03")), null, typeof(Point2));
            Assert.AreEqual(3, point.X);
        }

        [Test]
        public void TheDefaultModelStaysOpen()
        {
            Assert.Throws<InvalidOperationException>(() => RuntimeContractModel.Default.Freeze());
            Assert.Throws<InvalidOperationException>(() => RuntimeContractModel.Default.AutoAddMissingTypes = false);
            Assert.Throws<InvalidOperationException>(() => RuntimeContractModel.Default.ImplicitZeroDefaults = false);
            var frozen = ContractModel.CreateRuntimeModel();
            frozen.Freeze();
            Assert.Throws<ContractException>(() => frozen.KeyOf(typeof(Base), false, false));
        }

        [Test]
        public void AFailedDiscoveryFailsOnEveryUse()
        {
            var model = ContractModel.CreateRuntimeModel();
            for (int attempt = 0; attempt < 3; attempt++)
            {
                var stream = new MemoryStream();
                var e = Assert.Catch(() => model.WriteMessage(stream, new Broken { A = 1 }), "attempt " + attempt);
                Assert.IsInstanceOf<ContractException>(e, "attempt " + attempt + ": " + e);
                StringAssert.Contains("No.Such.Type", e.ToString());
                Assert.AreEqual(0, stream.Length, "nothing is written with missing members");
            }
            Assert.Throws<ContractException>(() => model.ReadMessage(new MemoryStream(), null, typeof(Broken)));
            Assert.Throws<ContractException>(() => model.RegisterType(typeof(Broken), true));
        }

        [Test]
        public void TwoThreadsRegisteringOneTypeGetOneContract()
        {
            for (int round = 0; round < 20; round++)
            {
                var model = ContractModel.CreateRuntimeModel();
                var start = new Barrier(2);
                var found = new ContractType[2];
                var threads = Enumerable.Range(0, 2).Select(i => new Thread(() =>
                {
                    start.SignalAndWait();
                    found[i] = model[typeof(Derived)];
                })).ToArray();
                foreach (var t in threads) t.Start();
                foreach (var t in threads) t.Join();
                Assert.AreSame(found[0], found[1]);
                Assert.AreEqual(found[0], model.FindWithoutAdding(typeof(Derived)));
                Assert.AreEqual(1, model.KeyOf(typeof(Derived), false, false), "registered once, after its base");
            }
        }

        [Test]
        public void AHeldMetadataLockTimesOutAndReportsTheContention()
        {
            var model = ContractModel.CreateRuntimeModel();
            model.MetadataTimeoutMilliseconds = 50;
            var reports = new List<LockContentedEventArgs>();
            model.LockContended += (sender, args) => reports.Add(args);
            var held = new ManualResetEventSlim();
            var release = new ManualResetEventSlim();
            var holder = new Thread(() =>
            {
                int token;
                model.AcquireModelLock(out token);
                held.Set();
                release.Wait();
                model.ReleaseModelLock(token);
            });
            holder.Start();
            held.Wait();
            Assert.Throws<TimeoutException>(() => model.KeyOf(typeof(Base), false, false));
            release.Set();
            holder.Join();
            Assert.AreEqual(1, reports.Count);
            StringAssert.Contains("ReleaseModelLock", reports[0].OwnerStackTrace);
            Assert.AreEqual(0, model.KeyOf(typeof(Base), false, false), "the model works once the lock is free");
            Assert.AreEqual(1, reports.Count);
        }
    }

    [TestFixture]
    public class ProtoApiTests
    {
        [Test]
        public void NullValuesWriteNothing()
        {
            var stream = new MemoryStream();
            ProtoApi.Write<Target>(stream, null);
            ProtoApi.UntypedProtoApi.Write(stream, null);
            Assert.AreEqual(0, stream.Length);
            Assert.IsNull(ProtoApi.CopyGraph<Target>(null));
            Assert.Throws<ArgumentNullException>(() => ProtoApi.UntypedProtoApi.Merge(stream, null));
        }

        [Test]
        public void ChangeTypeCarriesSharedFieldNumbers()
        {
            Target target = ProtoApi.ChangeType<Source, Target>(new Source { A = 4, C = "c" });
            Assert.AreEqual(4, target.A);
            Assert.IsNull(target.B);
            var copy = ProtoApi.CopyGraph(new Target { A = 1, B = "b" });
            Assert.AreEqual("b", copy.B);
        }

        [Test]
        public void PrefixedMessagesAndLengthPrefixes()
        {
            var stream = new MemoryStream();
            ProtoApi.WritePrefixed(stream, new Target { A = 1 }, LengthPrefixStyle.Int32BigEndian);
            ProtoApi.WritePrefixed(stream, new Target { A = 2 }, LengthPrefixStyle.Int32BigEndian);
            stream.Position = 0;
            Assert.AreEqual(new[] { 1, 2 }, ProtoApi.ReadPrefixedItems<Target>(stream, LengthPrefixStyle.Int32BigEndian, 0)
                .Select(t => t.A).ToArray());
            int length;
            Assert.IsFalse(ProtoApi.TryGetLengthPrefix(new MemoryStream(), LengthPrefixStyle.Varint, out length));
            Assert.IsTrue(ProtoApi.TryGetLengthPrefix(new byte[] { 9, 5, 9 }, 1, 1, LengthPrefixStyle.Varint, out length));
            Assert.AreEqual(5, length);

            stream = new MemoryStream();
            ProtoApi.UntypedProtoApi.WritePrefixed(stream, new Target { A = 3 }, LengthPrefixStyle.Varint, 8);
            stream.Position = 0;
            object read;
            Assert.IsTrue(ProtoApi.UntypedProtoApi.TryReadPrefixed(stream, LengthPrefixStyle.Varint,
                n => n == 8 ? typeof(Target) : null, out read));
            Assert.AreEqual(3, ((Target)read).A);
        }

        [Test]
        public void AContextIsFixedOnceACallUsedIt()
        {
            var context = new CallerContext { UserObject = "first" };
            RuntimeContractModel.Default.WriteMessage(new MemoryStream(), new Target(), context);
            Assert.Throws<InvalidOperationException>(() => context.UserObject = "second");
            Assert.AreEqual("first", context.UserObject);
            Assert.IsTrue(ProtoApi.UntypedProtoApi.HasContract(typeof(Target)));
        }
    }
}
