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
            FieldInfo field = member as FieldInfo;
            PropertyInfo property = member as PropertyInfo;
            Type memberType = field != null ? field.FieldType : property != null ? property.PropertyType : null;
            MethodInfo getMethod = property != null ? property.GetGetMethod(true) : null;
            if (memberType == null || (property != null && (getMethod == null || getMethod.IsStatic))
                || (field != null && (field.IsStatic || field.IsLiteral)) || !CanCarry(typeof(T), memberType))
                return null;
            Type ownerType = member.DeclaringType;
            return (Func<object, T>)Compile(typeof(Func<object, T>), typeof(T), new[] { typeof(object) }, ownerType, il =>
            {
                LoadOwner(il, ownerType);
                if (field != null)
                    il.Emit(OpCodes.Ldfld, field);
                else
                    il.Emit(ownerType.IsValueType ? OpCodes.Call : OpCodes.Callvirt, getMethod);
                if (memberType.IsValueType && !typeof(T).IsValueType)
                    il.Emit(OpCodes.Box, memberType);
                il.Emit(OpCodes.Ret);
            });
        }

        /// <summary>Stores into a field, or through a setter method taking one value; null when it cannot be compiled.</summary>
        public static Action<object, T> Setter<T>(FieldInfo field, MethodInfo setMethod)
        {
            Type memberType;
            Type ownerType = field != null ? field.DeclaringType : setMethod == null ? null : setMethod.DeclaringType;
            if (field != null)
            {
                if (field.IsStatic || field.IsInitOnly || field.IsLiteral)
                    return null;
                memberType = field.FieldType;
            }
            else
            {
                ParameterInfo[] parameters = setMethod == null ? null : setMethod.GetParameters();
                if (parameters == null || setMethod.IsStatic || parameters.Length != 1)
                    return null;
                memberType = parameters[0].ParameterType;
            }
            if (!CanCarry(typeof(T), memberType))
                return null;
            return (Action<object, T>)Compile(typeof(Action<object, T>), typeof(void), new[] { typeof(object), typeof(T) },
                ownerType, il =>
                {
                    LoadOwner(il, ownerType);
                    il.Emit(OpCodes.Ldarg_1);
                    if (memberType.IsValueType && !typeof(T).IsValueType)
                        il.Emit(OpCodes.Unbox_Any, memberType);
                    else if (memberType != typeof(T))
                        il.Emit(OpCodes.Castclass, memberType);
                    if (field != null)
                        il.Emit(OpCodes.Stfld, field);
                    else
                        il.Emit(ownerType.IsValueType ? OpCodes.Call : OpCodes.Callvirt, setMethod);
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

        // A value of memberType travels as T: the same type, or boxed (or cast) as object.
        static bool CanCarry(Type carried, Type memberType)
        {
            return carried == memberType || (carried == typeof(object) && !memberType.IsPointer && !memberType.IsByRef);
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
