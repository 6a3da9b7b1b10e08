// Runs the NUnit-attributed fixtures of a test assembly inside the engine's own runtime. Attributes
// and assertion outcomes are recognised by their NUnit type names, so any NUnit 2.x framework the
// test assembly references serves.
using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;

namespace TarnuEngineTests
{
    public static class EngineTestRunner
    {
        const string Framework = "NUnit.Framework.";

        sealed class TestCase
        {
            public Type Fixture;
            public MethodInfo Method;
            public object[] Arguments;
            public string Name;
            public string IgnoreReason;
            public Type ExpectedException;
        }

        // Lists ("TEST <name>") or runs the tests whose full name or fixture name equals the filter
        // (every test for an empty filter). The result is the number of failed tests, or -1 when
        // the filter matches nothing.
        public static int Run(string assemblyPath, string filter, bool listOnly)
        {
            Assembly assembly = Assembly.LoadFrom(assemblyPath);
            List<TestCase> tests = Discover(assembly)
                .Where(t => string.IsNullOrEmpty(filter) || t.Name == filter || t.Fixture.FullName == filter || MethodName(t) == filter)
                .ToList();
            if (tests.Count == 0)
            {
                Console.WriteLine("No test matches '{0}' in {1}", filter, assemblyPath);
                return -1;
            }
            if (listOnly)
            {
                foreach (string name in tests.Select(MethodName).Distinct())
                    Console.WriteLine("TEST " + name);
                return 0;
            }

            int passed = 0, failed = 0, ignored = 0;
            foreach (var fixture in tests.GroupBy(t => t.Fixture))
                RunFixture(fixture.Key, fixture.ToList(), ref passed, ref failed, ref ignored);
            if (ignored > 0)
                Console.WriteLine("{0} ignored", ignored);
            Console.WriteLine("{0} passed, {1} failed", passed, failed);
            Console.Out.Flush();
            return failed;
        }

        static string MethodName(TestCase test) { return test.Fixture.FullName + "." + test.Method.Name; }

        static bool Has(MemberInfo member, string attribute)
        {
            return member.GetCustomAttributes(true).Any(a => a.GetType().FullName == Framework + attribute);
        }

        static IEnumerable<object> Attributes(MemberInfo member, string attribute)
        {
            return member.GetCustomAttributes(true).Where(a => a.GetType().FullName == Framework + attribute);
        }

        static object Property(object attribute, string name)
        {
            PropertyInfo property = attribute.GetType().GetProperty(name);
            return property != null ? property.GetValue(attribute, null) : null;
        }

        static IEnumerable<TestCase> Discover(Assembly assembly)
        {
            foreach (Type type in assembly.GetTypes().Where(t => t.IsClass && !t.IsAbstract).OrderBy(t => t.FullName, StringComparer.Ordinal))
            {
                string fixtureIgnore = Attributes(type, "IgnoreAttribute").Select(a => (string)Property(a, "Reason") ?? "").FirstOrDefault();
                foreach (MethodInfo method in type.GetMethods(BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static))
                {
                    string ignore = fixtureIgnore ?? Attributes(method, "IgnoreAttribute").Select(a => (string)Property(a, "Reason") ?? "").FirstOrDefault();
                    Type expected = Attributes(method, "ExpectedExceptionAttribute").Select(a => (Type)Property(a, "ExpectedException")).FirstOrDefault();
                    string baseName = type.FullName + "." + method.Name;
                    if (Has(method, "TestAttribute"))
                        yield return new TestCase { Fixture = type, Method = method, Arguments = new object[0], Name = baseName, IgnoreReason = ignore, ExpectedException = expected };
                    foreach (object testCase in Attributes(method, "TestCaseAttribute"))
                    {
                        object[] arguments = (object[])Property(testCase, "Arguments") ?? new object[0];
                        string name = baseName + "(" + string.Join(",", arguments.Select(a => a == null ? "null" : a.ToString()).ToArray()) + ")";
                        yield return new TestCase { Fixture = type, Method = method, Arguments = arguments, Name = name, IgnoreReason = ignore, ExpectedException = expected };
                    }
                    foreach (object source in Attributes(method, "TestCaseSourceAttribute"))
                    {
                        int index = 0;
                        foreach (object[] arguments in SourceCases(type, (string)Property(source, "SourceName")))
                            yield return new TestCase { Fixture = type, Method = method, Arguments = arguments, Name = baseName + "[" + index++ + "]", IgnoreReason = ignore, ExpectedException = expected };
                    }
                }
            }
        }

        // The cases of a static field, property or method of the fixture, each an argument array; the
        // source is read anew at every discovery, so each run gets fresh case objects.
        static IEnumerable<object[]> SourceCases(Type fixture, string name)
        {
            const BindingFlags all = BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Static;
            object cases = null;
            FieldInfo field = fixture.GetField(name, all);
            PropertyInfo property = fixture.GetProperty(name, all);
            MethodInfo method = fixture.GetMethod(name, all, null, Type.EmptyTypes, null);
            if (field != null)
                cases = field.GetValue(null);
            else if (property != null)
                cases = property.GetValue(null, null);
            else if (method != null)
                cases = method.Invoke(null, null);
            var list = cases as System.Collections.IEnumerable;
            if (list == null)
                throw new InvalidOperationException("Test case source " + fixture.FullName + "." + name + " is not a static sequence");
            foreach (object entry in list)
                yield return entry as object[] ?? new[] { entry };
        }

        static MethodInfo[] Marked(Type fixture, string attribute)
        {
            return fixture.GetMethods(BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Instance | BindingFlags.Static)
                .Where(m => Has(m, attribute)).ToArray();
        }

        static void RunFixture(Type fixture, List<TestCase> tests, ref int passed, ref int failed, ref int ignored)
        {
            object instance = null;
            string fixtureFailure = null;
            try
            {
                instance = Activator.CreateInstance(fixture);
                Call(instance, Marked(fixture, "TestFixtureSetUpAttribute"));
            }
            catch (Exception e)
            {
                fixtureFailure = Describe(Unwrap(e));
            }

            foreach (TestCase test in tests)
            {
                if (test.IgnoreReason != null)
                {
                    ++ignored;
                    Console.WriteLine("IGNORED {0}: {1}", test.Name, test.IgnoreReason);
                    continue;
                }
                string failure = fixtureFailure != null ? "fixture set-up failed: " + fixtureFailure : RunOne(instance, test, ref ignored);
                if (failure == null)
                {
                    ++passed;
                    Console.WriteLine("PASS {0}", test.Name);
                }
                else if (failure != IgnoredMarker)
                {
                    ++failed;
                    Console.WriteLine("FAIL {0}: {1}", test.Name, failure);
                }
            }

            if (instance != null && fixtureFailure == null)
            {
                try { Call(instance, Marked(fixture, "TestFixtureTearDownAttribute")); }
                catch (Exception e)
                {
                    ++failed;
                    Console.WriteLine("FAIL {0}: fixture tear-down failed: {1}", fixture.FullName, Describe(Unwrap(e)));
                }
            }
        }

        const string IgnoredMarker = "\u0001ignored";

        // Null on success, the ignored marker, or the failure text.
        static string RunOne(object instance, TestCase test, ref int ignored)
        {
            string failure = null;
            try
            {
                Call(instance, Marked(test.Fixture, "SetUpAttribute"));
                failure = Outcome(() => test.Method.Invoke(test.Method.IsStatic ? null : instance, test.Arguments), test, ref ignored);
            }
            catch (Exception e)
            {
                failure = "set-up failed: " + Describe(Unwrap(e));
            }
            try { Call(instance, Marked(test.Fixture, "TearDownAttribute")); }
            catch (Exception e)
            {
                if (failure == null)
                    failure = "tear-down failed: " + Describe(Unwrap(e));
            }
            return failure;
        }

        static string Outcome(Action body, TestCase test, ref int ignored)
        {
            Exception thrown = null;
            try { body(); }
            catch (Exception e) { thrown = Unwrap(e); }

            string kind = thrown != null ? thrown.GetType().FullName : null;
            if (kind == Framework + "SuccessException")
                thrown = null;
            else if (kind == Framework + "IgnoreException" || kind == Framework + "InconclusiveException")
            {
                ++ignored;
                Console.WriteLine("IGNORED {0}: {1}", test.Name, thrown.Message);
                return IgnoredMarker;
            }

            if (test.ExpectedException != null)
            {
                if (thrown == null)
                    return "expected " + test.ExpectedException.FullName + " but nothing was thrown";
                if (thrown.GetType() != test.ExpectedException)
                    return "expected " + test.ExpectedException.FullName + " but got " + Describe(thrown);
                return null;
            }
            return thrown != null ? Describe(thrown) : null;
        }

        static void Call(object instance, MethodInfo[] methods)
        {
            foreach (MethodInfo method in methods)
                method.Invoke(method.IsStatic ? null : instance, null);
        }

        static Exception Unwrap(Exception e)
        {
            while (e is TargetInvocationException && e.InnerException != null)
                e = e.InnerException;
            return e;
        }

        static string Describe(Exception e)
        {
            return e.GetType().FullName + ": " + e.Message + Environment.NewLine + e.StackTrace;
        }
    }
}
