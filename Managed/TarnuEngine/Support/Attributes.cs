// Attribute classes of the engine interface that carry no behaviour of their own.
using System;

namespace TarnuEngine
{
    /// <summary>Marks script classes that also run in edit mode.</summary>
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class EditModeAttribute : Attribute
    {
        /// <summary>Marks the class.</summary>
        public EditModeAttribute() {}
    }

    /// <summary>Marks a script class whose Update, LateUpdate and FixedUpdate messages do their work only in the pass an Int32 field of it selects: each pass leaves out the instances whose field does not hold that pass's mode (-1: the pass always calls the message). The field is read at each pass.</summary>
    [AttributeUsage(AttributeTargets.Class)]
    public sealed class UpdatePassModesAttribute : Attribute
    {
        /// <summary>The name of the Int32 field that selects the pass.</summary>
        public readonly string field;
        /// <summary>The field's value for which Update is called; -1: always.</summary>
        public readonly int updateMode;
        /// <summary>The field's value for which LateUpdate is called; -1: always.</summary>
        public readonly int lateUpdateMode;
        /// <summary>The field's value for which FixedUpdate is called; -1: always.</summary>
        public readonly int fixedUpdateMode;

        /// <summary>Selects the passes by the named field and the three modes (-1: the pass always calls its message).</summary>
        public UpdatePassModesAttribute(string field, int updateMode, int lateUpdateMode, int fixedUpdateMode)
        {
            this.field = field;
            this.updateMode = updateMode;
            this.lateUpdateMode = lateUpdateMode;
            this.fixedUpdateMode = fixedUpdateMode;
        }
    }

    /// <summary>Marks internal calls that need no managed wrapper.</summary>
    public sealed class WrapperlessIcall : Attribute
    {
        /// <summary>Marks the internal call.</summary>
        public WrapperlessIcall() {}
    }

    /// <summary>A marker attribute without behaviour in this build.</summary>
    public sealed class WriteAccessAttribute : Attribute
    {
        /// <summary>Marks the member.</summary>
        public WriteAccessAttribute() {}
    }

    /// <summary>The component types a script class needs on its game object; they are added before the script.</summary>
    [AttributeUsage(AttributeTargets.Class, AllowMultiple = true)]
    public sealed class RequiredComponentsAttribute : Attribute
    {
        /// <summary>The first required component type.</summary>
        public Type m_Type0;
        /// <summary>The second required component type, or null.</summary>
        public Type m_Type1;
        /// <summary>The third required component type, or null.</summary>
        public Type m_Type2;

        /// <summary>Requires one component type.</summary>
        public RequiredComponentsAttribute(Type requiredComponent) { m_Type0 = requiredComponent; }
    }

    /// <summary>The rules by which a tool infers the result type of a method marked with TypeRuleAttribute.</summary>
    public enum TypeRuleKind
    {
        /// <summary>The type named by the first argument.</summary>
        TypeReferencedByFirstArgument,
        /// <summary>The type named by the second argument.</summary>
        TypeReferencedBySecondArgument,
        /// <summary>An array of the type named by the first argument.</summary>
        ArrayOfTypeReferencedByFirstArgument,
        /// <summary>An array of the type named by the second argument.</summary>
        ArrayOfTypeReferencedBySecondArgument,
        /// <summary>The type of the first argument.</summary>
        TypeOfFirstArgument,
    }

    /// <summary>How a tool infers the result type of the marked method.</summary>
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class TypeRuleAttribute : Attribute
    {
        readonly string rule;

        /// <summary>Stores the rule's name.</summary>
        public TypeRuleAttribute(TypeRuleKind rule) { this.rule = rule.ToString(); }
        /// <summary>Stores the rule text.</summary>
        public TypeRuleAttribute(string rule) { this.rule = rule; }

        /// <summary>The stored rule text.</summary>
        public override string ToString() { return rule; }
    }
}
