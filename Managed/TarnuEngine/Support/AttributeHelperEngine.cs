// Attribute queries the engine makes about script classes, by name.
using System;
using System.Collections.Generic;

namespace TarnuEngine
{
    static class AttributeHelperEngine
    {
        // The component types a script class requires, gathered up the class chain below
        // MonoBehaviour. A class right below MonoBehaviour with a single attribute gives its three
        // slots as they stand (nulls included); otherwise the non-null types are collected.
        public static Type[] GetRequiredComponents(Type klass)
        {
            List<Type> list = null;
            while (klass != null && klass != typeof(MonoBehaviour))
            {
                object[] attributes = klass.GetCustomAttributes(typeof(RequiredComponentsAttribute), false);
                foreach (object attribute in attributes)
                {
                    RequiredComponentsAttribute required = (RequiredComponentsAttribute)attribute;
                    if (list == null && attributes.Length == 1 && klass.BaseType == typeof(MonoBehaviour))
                        return new Type[] { required.m_Type0, required.m_Type1, required.m_Type2 };
                    if (list == null)
                        list = new List<Type>();
                    if (required.m_Type0 != null)
                        list.Add(required.m_Type0);
                    if (required.m_Type1 != null)
                        list.Add(required.m_Type1);
                    if (required.m_Type2 != null)
                        list.Add(required.m_Type2);
                }
                klass = klass.BaseType;
            }
            return list == null ? null : list.ToArray();
        }

        public static bool CheckIsEditorScript(Type klass)
        {
            while (klass != null && klass != typeof(MonoBehaviour))
            {
                if (klass.GetCustomAttributes(typeof(EditModeAttribute), false).Length != 0)
                    return true;
                klass = klass.BaseType;
            }
            return false;
        }
    }
}
