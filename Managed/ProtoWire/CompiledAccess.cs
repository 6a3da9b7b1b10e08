using System;
using System.Collections.Generic;
using System.Reflection;
using System.Reflection.Emit;

namespace ProtoWire
{
    /// <summary>
    /// Getters, setters and constructors of contract members compiled once into delegates, so that a
    /// message is read and written without reflection calls. Each builder answers none when the
    /// runtime cannot compile code (the callers then keep the reflection path).
    /// </summary>
    public static class CompiledAccess
    {
        /// <summary>Off, members compose to the reflection path (the reference the tests compare with).</summary>
        internal static bool Enabled = true;

        /// <summary>Reads the field or property of an owner passed as object; null when it cannot be compiled.</summary>
        public static Func<object, T> Getter<T>(MemberInfo member)
        {
            FieldInfo field;
            MethodInfo getMethod;
            Type memberType = ReadableType(member, out field, out getMethod);
            if (memberType == null || !CanCarry(typeof(T), memberType))
                return null;
            return (Func<object, T>)Compile(typeof(Func<object, T>), typeof(T), new[] { typeof(object) }, member.DeclaringType, il =>
            {
                LoadMember(il, field, getMethod);
                if (memberType.IsValueType && !typeof(T).IsValueType)
                    il.Emit(OpCodes.Box, memberType);
                il.Emit(OpCodes.Ret);
            });
        }

        /// <summary>Stores into a field, or through a setter method taking one value; null when it cannot be compiled.</summary>
        public static Action<object, T> Setter<T>(FieldInfo field, MethodInfo setMethod)
        {
            Type memberType = WritableType(field, setMethod);
            if (memberType == null || !CanCarry(typeof(T), memberType))
                return null;
            return (Action<object, T>)Compile(typeof(Action<object, T>), typeof(void), new[] { typeof(object), typeof(T) },
                OwnerOf(field, setMethod), il =>
                {
                    StoreMember(il, field, setMethod, () =>
                    {
                        il.Emit(OpCodes.Ldarg_1);
                        if (memberType.IsValueType && !typeof(T).IsValueType)
                            il.Emit(OpCodes.Unbox_Any, memberType);
                        else if (memberType != typeof(T))
                            il.Emit(OpCodes.Castclass, memberType);
                    });
                    il.Emit(OpCodes.Ret);
                });
        }

        /// <summary>Creates an instance of a class through its constructor without parameters; null when there is none.</summary>
        public static Func<object> Constructor(Type type)
        {
            if (type.IsValueType || type.IsAbstract || type.ContainsGenericParameters)
                return null;
            ConstructorInfo constructor = TypeInspection.GetConstructor(type, null, true);
            if (constructor == null)
                return null;
            return (Func<object>)Compile(typeof(Func<object>), typeof(object), Type.EmptyTypes, type, il =>
            {
                il.Emit(OpCodes.Newobj, constructor);
                il.Emit(OpCodes.Ret);
            });
        }

        /// <summary>
        /// The array behind a List of T (its first Count items are the list's), read without a call
        /// per item; null when this class library's list keeps no such array or code cannot be compiled.
        /// </summary>
        public static Func<List<T>, T[]> ListStorage<T>()
        {
            FieldInfo items = typeof(List<T>).GetField("_items", BindingFlags.Instance | BindingFlags.NonPublic);
            if (items == null || items.FieldType != typeof(T[]))
                return null;
            return (Func<List<T>, T[]>)Compile(typeof(Func<List<T>, T[]>), typeof(T[]), new[] { typeof(List<T>) },
                typeof(CompiledAccess), il =>
                {
                    il.Emit(OpCodes.Ldarg_0);
                    il.Emit(OpCodes.Ldfld, items);
                    il.Emit(OpCodes.Ret);
                });
        }

        /// <summary>
        /// Writes a basic member whole: its value read, left out when it is none or equals the default
        /// skipped, else its header and the codec's encoding, with no call between. Null when the member,
        /// the codec or the default cannot be compiled (the caller then keeps its general path).
        /// </summary>
        public static Action<object, WireWriter> MemberWriter<T>(MemberInfo member, IValueCodec<T> codec, int fieldNumber,
            WireType wireType, bool skipDefault, T defaultValue)
        {
            MethodInfo encode = DirectOperation(codec, typeof(WireWriter), "Encode", new[] { typeof(T), typeof(WireWriter) });
            FieldInfo field;
            MethodInfo getMethod;
            if (encode == null || ReadableType(member, out field, out getMethod) != typeof(T)
                || (skipDefault && !CanCompare(typeof(T), defaultValue)))
                return null;
            MethodInfo beginField = typeof(WireWriter).GetMethod("BeginField", new[] { typeof(int), typeof(WireType), typeof(WireWriter) });
            return (Action<object, WireWriter>)Compile(typeof(Action<object, WireWriter>), typeof(void),
                new[] { typeof(object), typeof(WireWriter) }, member.DeclaringType, il =>
                {
                    Label done = il.DefineLabel();
                    LocalBuilder value = il.DeclareLocal(typeof(T));
                    LoadMember(il, field, getMethod);
                    il.Emit(OpCodes.Stloc, value);
                    if (!typeof(T).IsValueType)
                    {
                        il.Emit(OpCodes.Ldloc, value);
                        il.Emit(OpCodes.Brfalse, done);
                    }
                    if (skipDefault)
                        EmitJumpIfEqual(il, value, defaultValue, done);
                    il.Emit(OpCodes.Ldc_I4, fieldNumber);
                    il.Emit(OpCodes.Ldc_I4, (int)wireType);
                    il.Emit(OpCodes.Ldarg_1);
                    il.Emit(OpCodes.Call, beginField);
                    il.Emit(OpCodes.Ldloc, value);
                    il.Emit(OpCodes.Ldarg_1);
                    il.Emit(OpCodes.Call, encode);
                    il.MarkLabel(done);
                    il.Emit(OpCodes.Ret);
                });
        }

        /// <summary>
        /// Decodes a basic member's value with the codec and stores it (a none read leaves the member as
        /// it is), with no call between. Null when it cannot be compiled.
        /// </summary>
        public static Action<object, WireReader> MemberReader<T>(FieldInfo field, MethodInfo setMethod, IValueCodec<T> codec)
        {
            MethodInfo decode = DirectOperation(codec, typeof(WireReader), "Decode", Type.EmptyTypes);
            if (decode == null || WritableType(field, setMethod) != typeof(T))
                return null;
            return (Action<object, WireReader>)Compile(typeof(Action<object, WireReader>), typeof(void),
                new[] { typeof(object), typeof(WireReader) }, OwnerOf(field, setMethod), il =>
                {
                    Label done = il.DefineLabel();
                    LocalBuilder value = il.DeclareLocal(typeof(T));
                    il.Emit(OpCodes.Ldarg_1);
                    il.Emit(OpCodes.Call, decode);
                    il.Emit(OpCodes.Stloc, value);
                    if (!typeof(T).IsValueType)
                    {
                        il.Emit(OpCodes.Ldloc, value);
                        il.Emit(OpCodes.Brfalse, done);
                    }
                    StoreMember(il, field, setMethod, () => il.Emit(OpCodes.Ldloc, value));
                    il.MarkLabel(done);
                    il.Emit(OpCodes.Ret);
                });
        }

        // The writer's or reader's operation (prefix and the value type's name) that a direct codec's
        // method is; none for other codecs or when it is not there with the value type.
        static MethodInfo DirectOperation<T>(IValueCodec<T> codec, Type on, string prefix, Type[] parameters)
        {
            if (!(codec is IDirectCodec))
                return null;
            MethodInfo operation = on.GetMethod(prefix + typeof(T).Name, parameters);
            Type result = prefix == "Encode" ? typeof(void) : typeof(T);
            return operation != null && operation.ReturnType == result ? operation : null;
        }

        // Defaults compared in place: numbers (the floating ones unless NaN, which only Equals matches) and texts.
        static bool CanCompare(Type type, object value)
        {
            if (value == null)
                return false;
            switch (Type.GetTypeCode(type))
            {
                case TypeCode.Boolean: case TypeCode.Char: case TypeCode.SByte: case TypeCode.Byte: case TypeCode.Int16:
                case TypeCode.UInt16: case TypeCode.Int32: case TypeCode.UInt32: case TypeCode.Int64: case TypeCode.UInt64:
                case TypeCode.String:
                    return !type.IsEnum;
                case TypeCode.Single:
                    return !float.IsNaN((float)value);
                case TypeCode.Double:
                    return !double.IsNaN((double)value);
                default:
                    return false;
            }
        }

        // Jumps to target when the local equals the constant (as the type's default equality compares them).
        static void EmitJumpIfEqual(ILGenerator il, LocalBuilder local, object constant, Label target)
        {
            il.Emit(OpCodes.Ldloc, local);
            switch (Type.GetTypeCode(local.LocalType))
            {
                case TypeCode.Int64:
                    il.Emit(OpCodes.Ldc_I8, (long)constant);
                    break;
                case TypeCode.UInt64:
                    il.Emit(OpCodes.Ldc_I8, unchecked((long)(ulong)constant));
                    break;
                case TypeCode.Single:
                    il.Emit(OpCodes.Ldc_R4, (float)constant);
                    break;
                case TypeCode.Double:
                    il.Emit(OpCodes.Ldc_R8, (double)constant);
                    break;
                case TypeCode.String:
                    il.Emit(OpCodes.Ldstr, (string)constant);
                    il.Emit(OpCodes.Call, typeof(string).GetMethod("Equals", new[] { typeof(string), typeof(string) }));
                    il.Emit(OpCodes.Brtrue, target);
                    return;
                case TypeCode.UInt32:
                    il.Emit(OpCodes.Ldc_I4, unchecked((int)(uint)constant));
                    break;
                case TypeCode.Boolean:
                    il.Emit(OpCodes.Ldc_I4, (bool)constant ? 1 : 0);
                    break;
                default:
                    il.Emit(OpCodes.Ldc_I4, Convert.ToInt32(constant));
                    break;
            }
            il.Emit(OpCodes.Beq, target);
        }

        // A value of memberType travels as T: the same type, or boxed (or cast) as object.
        static bool CanCarry(Type carried, Type memberType)
        {
            return carried == memberType || (carried == typeof(object) && !memberType.IsPointer && !memberType.IsByRef);
        }

        // The type of a field or property that can be read from an instance (with the field, or the
        // property's get method); null when it cannot.
        static Type ReadableType(MemberInfo member, out FieldInfo field, out MethodInfo getMethod)
        {
            field = member as FieldInfo;
            PropertyInfo property = member as PropertyInfo;
            getMethod = property != null ? property.GetGetMethod(true) : null;
            if (field != null)
                return field.IsStatic || field.IsLiteral ? null : field.FieldType;
            return getMethod == null || getMethod.IsStatic ? null : property.PropertyType;
        }

        // The type stored into a field, or by a setter method taking one value, of an instance; null when it cannot be.
        static Type WritableType(FieldInfo field, MethodInfo setMethod)
        {
            if (field != null)
                return field.IsStatic || field.IsInitOnly || field.IsLiteral ? null : field.FieldType;
            ParameterInfo[] parameters = setMethod == null ? null : setMethod.GetParameters();
            return parameters == null || setMethod.IsStatic || parameters.Length != 1 ? null : parameters[0].ParameterType;
        }

        static Type OwnerOf(FieldInfo field, MethodInfo setMethod) { return field != null ? field.DeclaringType : setMethod.DeclaringType; }

        // Pushes the member of the owner in argument 0.
        static void LoadMember(ILGenerator il, FieldInfo field, MethodInfo getMethod)
        {
            Type ownerType = field != null ? field.DeclaringType : getMethod.DeclaringType;
            LoadOwner(il, ownerType);
            if (field != null)
                il.Emit(OpCodes.Ldfld, field);
            else
                il.Emit(ownerType.IsValueType ? OpCodes.Call : OpCodes.Callvirt, getMethod);
        }

        // Stores the value that pushValue pushes into the member of the owner in argument 0.
        static void StoreMember(ILGenerator il, FieldInfo field, MethodInfo setMethod, Action pushValue)
        {
            Type ownerType = OwnerOf(field, setMethod);
            LoadOwner(il, ownerType);
            pushValue();
            if (field != null)
                il.Emit(OpCodes.Stfld, field);
            else
                il.Emit(ownerType.IsValueType ? OpCodes.Call : OpCodes.Callvirt, setMethod);
        }

        // The owner arrives as object: a class is cast, a struct is unboxed in place, so stores change the boxed value.
        static void LoadOwner(ILGenerator il, Type ownerType)
        {
            il.Emit(OpCodes.Ldarg_0);
            if (ownerType.IsValueType)
                il.Emit(OpCodes.Unbox, ownerType);
            else
                il.Emit(OpCodes.Castclass, ownerType);
        }

        static Delegate Compile(Type delegateType, Type returnType, Type[] parameters, Type owner, Action<ILGenerator> body)
        {
            if (!Enabled)
                return null;
            try
            {
                DynamicMethod method = new DynamicMethod("ProtoWireAccess", returnType, parameters, owner.Module, true);
                body(method.GetILGenerator());
                return method.CreateDelegate(delegateType);
            }
            // A runtime without code generation (ahead-of-time only) refuses here in its own ways.
            catch (Exception)
            {
                return null;
            }
        }
    }
}
